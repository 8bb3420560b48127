#pragma once

// The installer's two start-up checks and the steps behind them. The system layers
// (install_windows.cpp, install_posix.cpp) do what differs between the platforms.

#include "install/scripts.hpp"

#include <string>
#include <system_error>

namespace kavora::install {

// Whether the first argument, and only the first, is exactly "--uninstall".
bool removalRequested(int argc, const char* const* argv);

// The self-install hand-off. Returns true when the installed copy has been started and
// this process must end; false when start-up goes on from here.
bool handOffToInstalledCopy();

// Copies `source` to `target` (folder created, five attempts a second apart), writes the
// icon file beside it and registers the installation. Fails only for the first two steps.
std::error_code install(const std::string& source, const std::string& target);

// Removes the installation unless an instance still answers on the port, and tells the user.
void uninstall();

// Whether a launcher answers pings on the service port right now.
bool instanceAnswers();

#ifdef _WIN32
// Runs the script in a hidden PowerShell and waits for it (at most about a minute).
void runPS(const std::string& script);
#endif

// What the system layer provides.
namespace system {

// Writes "{destination}.new" (held exclusively while written), flushes it, checks its size
// and moves it over `destination` in one durable replace.
std::error_code copyFile(const std::string& source, const std::string& destination);

// Writes the icon file into `folder`; failures are ignored.
void writeIconFile(const std::string& folder);

// Shortcuts (Windows) or desktop entries (Linux), and on Windows the uninstall entry.
void registerInstallation(const InstallPaths& paths);

// Carries out the removal and shows the outcome (the layer fills in the process id).
void removeInstallation(RemovalPlan plan);

void showMessage(const std::string& text);

}  // namespace system
}  // namespace kavora::install
