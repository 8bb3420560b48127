/*
 * Starts the launcher binary as a child process. Its environment holds only user-folder variables
 * under a root folder, a controlled PATH and, optionally, KAVORA_NO_INSTALL. Its standard error is
 * appended to a file in that root. The ended_ flag records that the child has been reaped, so
 * waitForExit, running, killHard and the destructor never reap it twice. Other helpers run a
 * function under another uid in a forked child and hand a folder tree to that uid.
 */
#include "support/launcher_process.hpp"

#include "support/http_client.hpp"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <vector>

namespace kavora::test {
namespace fs = std::filesystem;

namespace {

// Groups are dropped and the gid is set before setuid, because once root is given up they can no
// longer be changed; any failure exits with 126. Without a passwd entry the gid is taken equal to
// the uid.
void becomeUser(uid_t user) {
  gid_t group = user;
  if (const passwd* entry = ::getpwuid(user)) group = entry->pw_gid;
  if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0) ::_exit(126);
}

}  // namespace

LauncherProcess::LauncherProcess(const fs::path& root, const std::string& path)
    : LauncherProcess(root, LaunchOptions{.path = path}) {}

LauncherProcess::LauncherProcess(const fs::path& root, const LaunchOptions& options) : root_(root) {
  // This empty folder serves as PATH when none is given, so no browser or other program can be
  // found.
  fs::create_directories(root / "empty-path");
  std::vector<std::string> environment = {
      "APPDATA=" + (root / "roaming").string(),
      "LOCALAPPDATA=" + (root / "local").string(),
      "HOME=" + (root / "home").string(),
      "PATH=" + (options.path.empty() ? (root / "empty-path").string() : options.path),
  };
  // Served from the build tree: no install into the temporary folders, no hand-over.
  if (!options.installs) environment.push_back("KAVORA_NO_INSTALL=1");
  // envp and argv point into strings held by environment and options; fork duplicates that memory,
  // so the pointers stay valid in the child up to execve.
  std::vector<char*> envp;
  for (auto& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::vector<char*> argv{const_cast<char*>(options.program.c_str())};
  for (const auto& arg : options.args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  std::string errorLog = (root / "launcher-stderr.txt").string();

  // In the child, exit status 126 means the limit or the user switch failed, and 127 means execve
  // failed.
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    // Appending keeps the output of earlier starts in the same root, and standardError reads back
    // the whole file.
    int log = ::open(errorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0666);
    if (log >= 0) ::dup2(log, STDERR_FILENO);
    // The soft and hard limits get the same value, and they are set before the user switch.
    if (options.processLimit) {
      rlimit limit{*options.processLimit, *options.processLimit};
      if (::setrlimit(RLIMIT_NPROC, &limit) != 0) ::_exit(126);
    }
    if (options.user) becomeUser(*options.user);
    ::execve(options.program.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
}

LauncherProcess::~LauncherProcess() {
  // A child not yet reaped is killed and waited for, so no process outlives the test or is left as
  // a zombie.
  if (!ended_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

bool LauncherProcess::waitUntilServing(std::chrono::seconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (portAnswers()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

std::optional<int> LauncherProcess::waitForExit(std::chrono::seconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      ended_ = true;
      // A death by signal is reported as -1 rather than an exit code.
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return std::nullopt;
}

bool LauncherProcess::running() {
  if (ended_) return false;
  int status = 0;
  // Reaping here sets ended_, so later calls and the destructor do not signal a pid that may since
  // have been reused.
  if (::waitpid(pid_, &status, WNOHANG) == pid_) ended_ = true;
  return !ended_;
}

void LauncherProcess::killHard() {
  if (ended_) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  ended_ = true;
}

std::string LauncherProcess::standardError() const {
  std::ifstream in(root_ / "launcher-stderr.txt", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uid_t nobodyUid() {
  const passwd* entry = ::getpwnam("nobody");
  // Falls back to 65534 when there is no "nobody" entry.
  return entry ? entry->pw_uid : 65534;
}

int runAsUser(uid_t user, const std::function<int()>& work, std::chrono::seconds limit) {
  pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    // The child's exit status is work's result; WEXITSTATUS keeps only its low 8 bits.
    becomeUser(user);
    ::_exit(work());
  }
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  return -1;
}

void giveToUser(const fs::path& folder, uid_t user) {
  gid_t group = user;
  if (const passwd* entry = ::getpwuid(user)) group = entry->pw_gid;
  if (::chown(folder.c_str(), user, group) != 0) throw std::runtime_error("chown failed");
  // lchown changes symlinks themselves rather than their targets, and the iterator does not follow
  // directory symlinks by default, so nothing outside the folder changes owner.
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (::lchown(entry.path().c_str(), user, group) != 0) throw std::runtime_error("chown failed");
  }
}

}  // namespace kavora::test
