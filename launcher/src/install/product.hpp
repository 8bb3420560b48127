#pragma once

#include <string_view>

// What the installer writes about the product: shortcut, uninstall entry, messages.
namespace kavora::install {

inline constexpr std::string_view kDisplayName = "Dovrel Kavora";
inline constexpr std::string_view kVersion = "1.0.0";
inline constexpr std::string_view kDescription = "The books of a partnership that builds and sells a house";
inline constexpr std::string_view kPublisher = "Dovrel Labs";
inline constexpr std::string_view kAboutAddress = "https://dovrellabs.pk";
inline constexpr std::string_view kUninstallKey = "HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\DovrelKavora";
inline constexpr std::string_view kUninstallArgument = "--uninstall";

// Developers start the launcher from the build tree with this variable set, so it serves
// from there instead of installing itself and handing over to the installed copy.
inline constexpr const char* kSkipInstallVariable = "KAVORA_NO_INSTALL";

// The PowerShell scripts name the Windows files whatever platform builds their text.
inline constexpr std::string_view kWindowsExecutableName = "DovrelKavora.exe";
inline constexpr std::string_view kWindowsIconFileName = "DovrelKavora.ico";

#ifdef _WIN32
inline constexpr std::string_view kIconFileName = kWindowsIconFileName;
#else
// Linux desktops take PNG icons; the largest image of the icon file is written.
inline constexpr std::string_view kIconFileName = "DovrelKavora.png";
inline constexpr std::string_view kDesktopEntryName = "DovrelKavora.desktop";
#endif

}  // namespace kavora::install
