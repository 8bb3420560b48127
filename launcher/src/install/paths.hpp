#pragma once

// Comparing paths without asking the file system: the installer decides from the text alone
// whether the running copy is the installed one, and whether a folder may be removed.

#include <string>
#include <string_view>

namespace kavora::install {

enum class PathStyle { Windows, Posix };

#ifdef _WIN32
inline constexpr PathStyle kNativeStyle = PathStyle::Windows;
#else
inline constexpr PathStyle kNativeStyle = PathStyle::Posix;
#endif

// Collapses repeated separators, drops "." elements, resolves ".." against the element
// before it and drops a trailing separator (except after a root). Windows paths accept both
// separators and come back with backslashes; a leading "\\" (a network share) is kept.
std::string cleanPath(std::string_view path, PathStyle style);

// Simple case folding of UTF-8 text for the scripts Windows user names are written in
// (Latin, Greek, Cyrillic, Armenian, full-width Latin); other characters stay as they are.
std::string foldCase(std::string_view text);

// Whether two paths name the same place: cleaned, and on Windows without regard to case.
bool samePath(std::string_view a, std::string_view b, PathStyle style);

// Whether `inner` is `outer` or lies somewhere below it (compared as samePath does).
bool isWithin(std::string_view inner, std::string_view outer, PathStyle style);

bool isAbsolutePath(std::string_view path, PathStyle style);

// The remover deletes files only in a folder that is plainly ours: absolute, ending in
// Programs/DovrelKavora, and neither holding nor held by the data folder.
bool isRemovableInstallFolder(std::string_view installFolder, std::string_view dataFolder, PathStyle style);

}  // namespace kavora::install
