#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace kavora::test {

struct LaunchOptions {
  std::string program = LAUNCHER_PATH;   // the build's launcher, or a copy of it
  std::vector<std::string> args;
  std::string path;                      // PATH of the launcher; empty: a folder with nothing in it
  std::optional<uid_t> user;             // run as this user (needs root)
  std::optional<unsigned> processLimit;  // RLIMIT_NPROC of the launcher
  // False keeps the launcher serving from where it is (KAVORA_NO_INSTALL set).
  bool installs = false;
};

// The real launcher binary, started with its user folders and PATH inside `root` so it
// never touches the real user's files and opens no real browser.
class LauncherProcess {
 public:
  explicit LauncherProcess(const std::filesystem::path& root, const std::string& path = "");
  LauncherProcess(const std::filesystem::path& root, const LaunchOptions& options);
  ~LauncherProcess();
  LauncherProcess(const LauncherProcess&) = delete;
  LauncherProcess& operator=(const LauncherProcess&) = delete;

  // Waits until the launcher answers pings; false if it never does.
  bool waitUntilServing(std::chrono::seconds limit = std::chrono::seconds(10));
  // The exit status once the process ends within `limit`, else nothing.
  std::optional<int> waitForExit(std::chrono::seconds limit);
  // Whether the process still runs (it has not ended, by exit or by a signal).
  bool running();
  void killHard();
  std::string standardError() const;
  std::filesystem::path dataFolder() const { return root_ / "roaming" / "DovrelKavora"; }

 private:
  std::filesystem::path root_;
  pid_t pid_ = -1;
  bool ended_ = false;
};

// The uid of the unprivileged account "nobody".
uid_t nobodyUid();

// Runs `work` in a child process under another uid and returns its exit status (-1 when
// it did not end within `limit`, and it is killed).
int runAsUser(uid_t user, const std::function<int()>& work, std::chrono::seconds limit);

// Hands `folder` and everything in it to `user`, so a launcher running as that user can write there.
void giveToUser(const std::filesystem::path& folder, uid_t user);

}  // namespace kavora::test
