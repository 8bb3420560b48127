#pragma once

// The Linux stand-in for a shortcut: a desktop entry file.

#include "install/scripts.hpp"

#include <string>
#include <string_view>

namespace kavora::install {

// One argument of an Exec line: quoted when it holds a reserved character, with the
// characters that stay special inside quotes escaped, and "%" doubled.
std::string desktopExecArgument(std::string_view argument);

// A value of a string key: backslashes and line breaks escaped.
std::string desktopString(std::string_view value);

std::string desktopEntry(const InstallPaths& paths);

}  // namespace kavora::install
