#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kavora {

using EnvLookup = std::function<std::string(const char*)>;

// Windows: the Edge and Chrome install paths named by environment variables, in the order
// they are tried (Edge's 32-bit program folder first, Chrome's 64-bit one first).
std::vector<std::string> windowsBrowserCandidates(const EnvLookup& env);

// POSIX: each Chromium-family browser name looked up in each PATH folder, names first.
std::vector<std::string> posixBrowserCandidates(const EnvLookup& env);

// The first candidate that exists and is not a folder, or empty.
std::string firstExistingFile(const std::vector<std::string>& candidates);

// The browser for the app window on this platform, or empty when none is installed.
std::string browserPath();

// The browser's arguments for an app window with its own profile folder.
std::vector<std::string> windowArguments(const std::string& profileFolder);

// Opens the page in an app window, else in the default browser. Reports nothing.
void openWindow();

}  // namespace kavora
