/*
 * Opens the page in an app-style browser window. It looks for an Edge or Chrome executable, in
 * fixed install folders under environment variables on Windows and in PATH folders elsewhere, and
 * takes the first that exists and is not a folder. That browser is started detached with its own
 * profile folder under the app data. When no browser is found, or it fails to start, the page
 * address goes to the system's default handler instead.
 */
#include "window.hpp"

#include "constants.hpp"
#include "folders.hpp"
#include "platform/platform.hpp"
#include "utf8_path.hpp"

#include <array>
#include <filesystem>

namespace kavora {
namespace fs = std::filesystem;
namespace {

struct WindowsCandidate {
  const char* variable;
  const char* relativePath;
};

// These are searched in this order, so Edge in any location wins over Chrome.
constexpr std::array<WindowsCandidate, 6> kWindowsCandidates{{
    {"ProgramFiles(x86)", "Microsoft\\Edge\\Application\\msedge.exe"},
    {"ProgramFiles", "Microsoft\\Edge\\Application\\msedge.exe"},
    {"LOCALAPPDATA", "Microsoft\\Edge\\Application\\msedge.exe"},
    {"ProgramFiles", "Google\\Chrome\\Application\\chrome.exe"},
    {"ProgramFiles(x86)", "Google\\Chrome\\Application\\chrome.exe"},
    {"LOCALAPPDATA", "Google\\Chrome\\Application\\chrome.exe"},
}};

// The search runs by name first, then by PATH folder, so an Edge in a late folder beats a Chrome
// in an early one.
constexpr std::array<const char*, 6> kPosixBrowsers{
    "microsoft-edge", "microsoft-edge-stable", "google-chrome", "google-chrome-stable", "chromium", "chromium-browser",
};

std::vector<std::string> splitList(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find(separator, start);
    // With end at npos, substr takes the rest. "a::b" gives "a", "", "b", and an empty text gives
    // one empty part.
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

#ifdef _WIN32
constexpr bool kOnWindows = true;
#else
constexpr bool kOnWindows = false;
#endif

void openInDefaultBrowser() {
  const std::string address(kPageAddress);
  if (kOnWindows) platform::startDetached("rundll32", {"url.dll,FileProtocolHandler", address});
  else platform::startDetached("xdg-open", {address});
}

}  // namespace

std::vector<std::string> windowsBrowserCandidates(const EnvLookup& env) {
  std::vector<std::string> candidates;
  for (const auto& candidate : kWindowsCandidates) {
    // An unset variable would turn the path into a relative one; such a candidate cannot exist.
    std::string base = env(candidate.variable);
    if (base.empty()) continue;
    // A base "C:\Apps" becomes "C:\Apps\" before the relative path is added. A base already ending
    // in a slash is kept as is.
    if (base.back() != '\\' && base.back() != '/') base += '\\';
    candidates.push_back(base + candidate.relativePath);
  }
  return candidates;
}

std::vector<std::string> posixBrowserCandidates(const EnvLookup& env) {
  std::vector<std::string> candidates;
  std::vector<std::string> folders = splitList(env("PATH"), ':');
  for (const char* name : kPosixBrowsers) {
    for (const auto& folder : folders) {
      // Skipping empty parts means an unset PATH, which splits into one empty part, yields no
      // candidates.
      if (!folder.empty()) candidates.push_back((fs::path(folder) / name).string());
    }
  }
  return candidates;
}

std::string firstExistingFile(const std::vector<std::string>& candidates) {
  for (const auto& candidate : candidates) {
    std::error_code error;
    auto status = fs::status(candidate, error);
    // A status error moves on to the next candidate instead of failing the search.
    if (!error && fs::exists(status) && !fs::is_directory(status)) return candidate;
  }
  return {};
}

std::string browserPath() {
  EnvLookup env = [](const char* name) { return platform::env(name); };
  return firstExistingFile(kOnWindows ? windowsBrowserCandidates(env) : posixBrowserCandidates(env));
}

std::vector<std::string> windowArguments(const std::string& profileFolder) {
  return {
      "--app=" + std::string(kPageAddress),
      "--user-data-dir=" + profileFolder,
      "--no-first-run",
      "--no-default-browser-check",
      "--autoplay-policy=no-user-gesture-required",
      "--disable-features=Translate,msEdgeSidebarV2",
      "--window-size=1280,860",
  };
}

void openWindow() {
  std::string browser = browserPath();
  if (!browser.empty()) {
    std::string profile = fromPath(toPath(appData()) / "window");
    // When startDetached reports failure, control falls through to the default browser.
    if (platform::startDetached(browser, windowArguments(profile))) return;
  }
  openInDefaultBrowser();
}

}  // namespace kavora
