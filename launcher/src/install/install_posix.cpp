// The installer's Linux layer: desktop entries instead of shortcuts, no registry, and a
// message through notify-send when it is there, else on standard error.

#include "constants.hpp"
#include "install/desktop_entry.hpp"
#include "install/icon.hpp"
#include "install/installer.hpp"
#include "install/product.hpp"
#include "platform/platform.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <optional>
#include <vector>

extern char** environ;

namespace kavora::install::system {
namespace fs = std::filesystem;
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

// Closes the descriptor when the scope ends.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

std::error_code copyBytes(int from, int to) {
  std::vector<char> buffer(1 << 16);
  for (;;) {
    ssize_t n = ::read(from, buffer.data(), buffer.size());
    if (n == 0) return {};
    if (n < 0) {
      if (errno == EINTR) continue;
      return lastError();
    }
    for (ssize_t done = 0; done < n;) {
      ssize_t written = ::write(to, buffer.data() + done, static_cast<std::size_t>(n - done));
      if (written < 0) {
        if (errno == EINTR) continue;
        return lastError();
      }
      done += written;
    }
  }
}

std::optional<std::string> findOnPath(const std::string& name) {
  std::string path = platform::env("PATH");
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    std::string folder = path.substr(start, end - start);
    start = end + 1;
    if (folder.empty()) continue;
    std::string candidate = (fs::path(folder) / name).string();
    if (::access(candidate.c_str(), X_OK) == 0 && fs::is_regular_file(candidate)) return candidate;
  }
  return std::nullopt;
}

// The first line a program writes, or nothing when it cannot be run or fails.
std::optional<std::string> firstLineOf(const std::string& program, const std::vector<std::string>& args) {
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  int result = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  std::string output;
  if (result == 0) {
    char chunk[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], chunk, sizeof chunk)) != 0;) {
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) break;
      output.append(chunk, static_cast<std::size_t>(n));
    }
  }
  ::close(pipeEnds[0]);
  if (result != 0) return std::nullopt;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return output.substr(0, output.find('\n'));
}

std::optional<fs::path> home() {
  std::string value = platform::env("HOME");
  if (value.empty()) return std::nullopt;
  return fs::path(value);
}

std::optional<fs::path> applicationsFolder() {
  if (std::string data = platform::env("XDG_DATA_HOME"); !data.empty()) return fs::path(data) / "applications";
  if (auto folder = home()) return *folder / ".local" / "share" / "applications";
  return std::nullopt;
}

// The user's Desktop folder as xdg-user-dir names it, else ~/Desktop when that exists.
std::optional<fs::path> desktopFolder() {
  auto homeFolder = home();
  std::optional<fs::path> folder;
  if (auto program = findOnPath("xdg-user-dir")) {
    if (auto line = firstLineOf(*program, {"DESKTOP"}); line && !line->empty()) folder = fs::path(*line);
  } else if (homeFolder) {
    folder = *homeFolder / "Desktop";
  }
  std::error_code error;
  // xdg-user-dir answers with the home folder itself when no Desktop is configured.
  if (!folder || !fs::is_directory(*folder, error)) return std::nullopt;
  if (homeFolder && fs::equivalent(*folder, *homeFolder, error)) return std::nullopt;
  return folder;
}

std::vector<fs::path> entryPaths() {
  std::vector<fs::path> paths;
  if (auto folder = applicationsFolder()) paths.push_back(*folder / std::string(kDesktopEntryName));
  if (auto folder = desktopFolder()) paths.push_back(*folder / std::string(kDesktopEntryName));
  return paths;
}

// Writes the whole file (created or truncated) with exactly these permission bits.
bool writeWithMode(const fs::path& path, std::string_view bytes, mode_t mode) {
  Descriptor out{::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode)};
  if (out.fd < 0) return false;
  for (std::size_t done = 0; done < bytes.size();) {
    ssize_t written = ::write(out.fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return ::fchmod(out.fd, mode) == 0 && ::fsync(out.fd) == 0;
}

// Removes `path` if it is there; true when it is gone afterwards.
bool removeFile(const fs::path& path) {
  std::error_code error;
  fs::remove(path, error);
  return !fs::exists(fs::symlink_status(path, error));
}

}  // namespace

std::error_code copyFile(const std::string& source, const std::string& destination) {
  Descriptor in{::open(source.c_str(), O_RDONLY | O_CLOEXEC)};
  if (in.fd < 0) return lastError();
  struct stat sourceStatus {};
  if (::fstat(in.fd, &sourceStatus) != 0) return lastError();

  std::string fresh = destination + ".new";
  // Not truncated on opening: another copy may hold the file, and it must not be cut short
  // under that copy's hands. Whoever holds the lock owns the ".new" file.
  Descriptor out{::open(fresh.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0777)};
  if (out.fd < 0) return lastError();
  if (::flock(out.fd, LOCK_EX | LOCK_NB) != 0) return lastError();
  if (::ftruncate(out.fd, 0) != 0) return lastError();
  if (std::error_code error = copyBytes(in.fd, out.fd)) return error;
  if (::fsync(out.fd) != 0) return lastError();
  struct stat copyStatus {};
  if (::fstat(out.fd, &copyStatus) != 0) return lastError();
  if (copyStatus.st_size != sourceStatus.st_size) return std::make_error_code(std::errc::io_error);
  if (::fchmod(out.fd, 0755) != 0) return lastError();
  // Moved while still locked, so no other copy can touch the bytes between check and move.
  return platform::replaceFileDurably(fresh, destination);
}

void writeIconFile(const std::string& folder) {
  writeWithMode(fs::path(folder) / std::string(kIconFileName), largestIconImage(iconFile()), 0644);
}

void registerInstallation(const InstallPaths& paths) {
  std::string entry = desktopEntry(paths);
  for (const fs::path& path : entryPaths()) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // Desktops launch an entry on the Desktop folder only when it is marked executable.
    writeWithMode(path, entry, 0755);
  }
}

void removeInstallation(RemovalPlan plan) {
  std::vector<std::string> stillThere;
  for (const fs::path& path : entryPaths()) {
    if (!removeFile(path)) stillThere.push_back(path.string());
  }
  if (!plan.removeFiles) {
    showMessage(foreignFolderMessage(plan.installFolder, stillThere, plan.dataFolder));
    return;
  }
  fs::path folder = plan.installFolder;
  const std::string executable(kExecutableName);
  for (const std::string& name : {executable, executable + ".new", std::string(kIconFileName)}) {
    if (!removeFile(folder / name)) stillThere.push_back((folder / name).string());
  }
  std::error_code error;
  if (fs::is_empty(folder, error)) fs::remove(folder, error);
  if (fs::exists(folder, error)) stillThere.push_back(folder.string());
  showMessage(stillThere.empty() ? removedMessage(plan.dataFolder) : incompleteMessage(stillThere, plan.dataFolder));
}

void showMessage(const std::string& text) {
  if (auto notifier = findOnPath("notify-send")) {
    if (platform::startDetached(*notifier, {std::string(kDisplayName), text})) return;
  }
  std::cerr << text << std::endl;
}

}  // namespace kavora::install::system
