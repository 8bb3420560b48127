#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace kavora::test {

// The real launcher binary (or a copy of it), started with its user folders and PATH inside `root` so it
// never touches the real user's files and opens no real browser.
struct LaunchOptions {
  std::string program = LAUNCHER_PATH;
  std::vector<std::string> args;
  std::string path;  // PATH; empty means an empty folder
  // False keeps the launcher serving from where it is (KAVORA_NO_INSTALL set).
  bool installs = false;
};

class LauncherProcess {
 public:
  explicit LauncherProcess(const std::filesystem::path& root, const std::string& path = "")
      : LauncherProcess(root, LaunchOptions{.path = path}) {}
  LauncherProcess(const std::filesystem::path& root, const LaunchOptions& options);
  ~LauncherProcess();
  LauncherProcess(const LauncherProcess&) = delete;
  LauncherProcess& operator=(const LauncherProcess&) = delete;

  // Waits until the launcher answers pings; false if it never does.
  bool waitUntilServing(std::chrono::seconds limit = std::chrono::seconds(10));
  // The exit status once the process ends within `limit`, else nothing.
  std::optional<int> waitForExit(std::chrono::seconds limit);
  std::string standardError() const;
  std::filesystem::path dataFolder() const { return root_ / "roaming" / "DovrelKavora"; }

 private:
  std::filesystem::path root_;
  pid_t pid_ = -1;
  bool ended_ = false;
};

}  // namespace kavora::test
