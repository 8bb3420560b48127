#include "platform/platform.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <thread>

extern char** environ;

namespace kavora::platform {
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

std::optional<std::string> homeSubfolder(const char* xdgVariable, const char* fallback) {
  if (std::string xdg = env(xdgVariable); !xdg.empty()) return xdg;
  if (std::string home = env("HOME"); !home.empty()) return (std::filesystem::path(home) / fallback).string();
  return std::nullopt;
}

std::error_code writeAll(int fd, const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return lastError();
    }
    written += static_cast<std::size_t>(n);
  }
  return {};
}

std::error_code writeAndSync(const std::string& path, const std::string& bytes, int flags, mode_t mode) {
  int fd = ::open(path.c_str(), flags | O_WRONLY | O_CLOEXEC, mode);
  if (fd < 0) return lastError();
  std::error_code error = writeAll(fd, bytes);
  if (!error && ::fsync(fd) != 0) error = lastError();
  if (::close(fd) != 0 && !error) error = lastError();
  return error;
}

}  // namespace

std::string env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::optional<std::string> userConfigDir() { return homeSubfolder("XDG_CONFIG_HOME", ".config"); }

std::optional<std::string> userCacheDir() { return homeSubfolder("XDG_CACHE_HOME", ".cache"); }

std::optional<std::string> executablePath() {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  return path.string();
}

bool startDetached(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  // The window outlives the launcher and must not scribble on the launcher's terminal.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

  pid_t pid = 0;
  int result = ::posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (result != 0) return false;
  // Reap the child whenever it ends, so no zombie lingers while the launcher runs.
  std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
  return true;
}

char pathListSeparator() { return ':'; }

std::error_code writeFileDurably(const std::string& path, const std::string& bytes) {
  return writeAndSync(path, bytes, O_CREAT | O_TRUNC, 0644);
}

std::error_code replaceFileDurably(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return lastError();
  std::string folder = std::filesystem::path(to).parent_path().string();
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return {};  // The move happened; only its flush could not be asked for.
  ::fsync(fd);
  ::close(fd);
  return {};
}

std::error_code createPrivateFile(const std::string& path, const std::string& bytes) {
  return writeAndSync(path, bytes, O_CREAT | O_EXCL, 0600);
}

std::optional<std::string> randomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  std::size_t filled = 0;
  while (filled < count) {
    ssize_t n = ::getrandom(bytes.data() + filled, count - filled, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    filled += static_cast<std::size_t>(n);
  }
  return bytes;
}

void prepareListener(boost::asio::ip::tcp::acceptor& acceptor) {
  // On POSIX this only lets a restart bind past old TIME_WAIT connections; it never lets
  // two listeners share the port.
  acceptor.set_option(boost::asio::socket_base::reuse_address(true));
}

void setReceiveTimeout(boost::asio::ip::tcp::socket& socket, int seconds) {
  timeval limit{seconds, 0};
  ::setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
}

bool announcesAddress() { return true; }

}  // namespace kavora::platform

#include <ctime>

namespace kavora::platform {

std::string localDate() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char text[11];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

}  // namespace kavora::platform
