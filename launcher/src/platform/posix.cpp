/*
 * Implements the platform layer with POSIX and Linux calls. Every descriptor opened here carries
 * O_CLOEXEC or SOCK_CLOEXEC, and startDetached also closes everything past standard error in the
 * child. File writes loop over partial writes and EINTR, and durable replacement renames and then
 * fsyncs the folder. The owner of a socket is found by reading /proc/net/tcp and tcp6 through
 * findSocketOwner, which serves both peerIsSameUser and portHolder.
 */
#include "platform/platform.hpp"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/random.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <thread>

// This is the launcher's own environment, which posix_spawnp hands unchanged to started programs.
extern char** environ;

namespace kavora::platform {
namespace {

// This reads errno, so it must be called before any other call can overwrite it.
std::error_code lastError() { return {errno, std::generic_category()}; }

// A non-empty XDG variable wins as given. Otherwise HOME=/home/a gives /home/a/.config for
// ".config", and with both unset or empty there is no folder.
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

// fsync runs before close so the bytes reach the disk. A close failure is reported only when no
// earlier step failed, and the descriptor is closed on every path once opened.
std::error_code writeAndSync(const std::string& path, const std::string& bytes, int flags, mode_t mode) {
  int fd = ::open(path.c_str(), flags | O_WRONLY | O_CLOEXEC, mode);
  if (fd < 0) return lastError();
  std::error_code error = writeAll(fd, bytes);
  if (!error && ::fsync(fd) != 0) error = lastError();
  if (::close(fd) != 0 && !error) error = lastError();
  return error;
}

// /proc/net/tcp and tcp6 print an address as 32-bit words in host order, the port in hex.
std::string procEndpoint(const boost::asio::ip::tcp::endpoint& endpoint, bool sixTable) {
  auto address = endpoint.address();
  char text[64];
  std::string out;
  if (!sixTable) {
    auto bytes = address.to_v4().to_bytes();
    std::uint32_t word;
    std::memcpy(&word, bytes.data(), 4);
    std::snprintf(text, sizeof text, "%08X", word);
    out = text;
  } else {
    // The tcp6 table lists an IPv4 peer of a dual-stack socket as the mapped address
    // ::ffff:a.b.c.d, so an IPv4 endpoint is widened the same way.
    auto six = address.is_v4() ? boost::asio::ip::make_address_v6(boost::asio::ip::v4_mapped, address.to_v4())
                               : address.to_v6();
    auto bytes = six.to_bytes();
    for (int i = 0; i < 4; ++i) {
      std::uint32_t word;
      std::memcpy(&word, bytes.data() + 4 * i, 4);
      std::snprintf(text, sizeof text, "%08X", word);
      out += text;
    }
  }
  std::snprintf(text, sizeof text, ":%04X", endpoint.port());
  return out + text;
}

// Holds the fields as the table prints them: hex endpoints, a hex state such as "0A", and the
// owning uid.
struct SocketRow {
  std::string local, remote, state;
  uid_t owner;
};

// Every socket of this network namespace in /proc/net/tcp and tcp6 until `wanted` says stop.
template <class Wanted>
std::optional<uid_t> findSocketOwner(const Wanted& wanted) {
  // The IPv4 table is searched before the IPv6 one, and a table that cannot be read is skipped.
  for (bool sixTable : {false, true}) {
    auto text = readWholeFile(sixTable ? "/proc/net/tcp6" : "/proc/net/tcp");
    if (!text) continue;
    std::istringstream lines(*text);
    std::string line;
    std::getline(lines, line);  // the column names
    while (std::getline(lines, line)) {
      std::istringstream fields(line);
      SocketRow row;
      std::string slot, queues, timer, retransmits;
      // The columns are read in order: slot, local, remote, state, queues, timer, retransmits,
      // uid. A line that does not parse this far is skipped.
      if (!(fields >> slot >> row.local >> row.remote >> row.state >> queues >> timer >> retransmits >> row.owner)) {
        continue;
      }
      if (wanted(row, sixTable)) return row.owner;
    }
  }
  return std::nullopt;
}

}  // namespace

// An unset variable and one set to the empty string both come back as "".
std::string env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::optional<std::string> userConfigDir() { return homeSubfolder("XDG_CONFIG_HOME", ".config"); }

std::optional<std::string> userCacheDir() { return homeSubfolder("XDG_CACHE_HOME", ".cache"); }

// This is the Linux link to the running image, and it fails when /proc is not mounted.
std::optional<std::string> executablePath() {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  return path.string();
}

// argv points into `program` and `args`, which outlive the spawn call. argv[0] is the program as
// given.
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
  // Every descriptor is opened close-on-exec; this also keeps out any a library opened without it.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // With POSIX_SPAWN_SETSID the child leads a new session with no controlling terminal, so the
  // terminal's hang-up and job-control signals do not reach it.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

  pid_t pid = 0;
  // posix_spawnp searches PATH only when `program` has no slash. It reports failure through its
  // return value, not errno.
  int result = ::posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (result != 0) return false;
  // Reap the child whenever it ends, so no zombie lingers while the launcher runs.
  std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
  return true;
}

char pathListSeparator() { return ':'; }

std::unique_ptr<NewFile> NewFile::create(const std::string& path, std::error_code& error) {
  // O_EXCL makes creation fail when the path exists, and 0600 limits reading and writing to the
  // owner.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = lastError();
    return nullptr;
  }
  error.clear();
  return std::unique_ptr<NewFile>(new NewFile(fd));
}

NewFile::~NewFile() { close(); }

std::error_code NewFile::write(const char* data, std::size_t size) {
  std::size_t written = 0;
  while (written < size) {
    ssize_t n = ::write(static_cast<int>(handle_), data + written, size - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return lastError();
    }
    written += static_cast<std::size_t>(n);
  }
  // Starts writing what has arrived to the disk while more arrives, so flush() only waits
  // for the tail and the disk's time overlaps the network's.
  constexpr std::uint64_t kWriteBehindBytes = 4 << 20;
  // For example, with flushing_ at 0, writes totalling 5 MiB pass the 4 MiB mark. The range [0, 5
  // MiB) is then started toward the disk and flushing_ becomes 5 MiB.
  written_ += size;
  if (written_ - flushing_ >= kWriteBehindBytes) {
    ::sync_file_range(static_cast<int>(handle_), static_cast<off_t>(flushing_), static_cast<off_t>(written_ - flushing_),
                      SYNC_FILE_RANGE_WRITE);
    flushing_ = written_;
  }
  return {};
}

// fsync waits for every written byte, including ranges write() already started.
std::error_code NewFile::flush() { return ::fsync(static_cast<int>(handle_)) == 0 ? std::error_code() : lastError(); }

std::error_code NewFile::close() {
  if (!open_) return {};
  // open_ is cleared before the call, so the destructor or a second close() never closes the
  // descriptor again, even after a failure.
  open_ = false;
  return ::close(static_cast<int>(handle_)) == 0 ? std::error_code() : lastError();
}

std::optional<std::string> readWholeFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  struct stat info {};
  // The size is only a reservation hint. Files under /proc report 0 and are still read to the end,
  // which findSocketOwner relies on.
  if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

std::error_code replaceFileDurably(const std::string& from, const std::string& to) {
  // rename replaces `to` atomically, but only within one filesystem.
  if (::rename(from.c_str(), to.c_str()) != 0) return lastError();
  std::string folder = std::filesystem::path(to).parent_path().string();
  // A bare file name has an empty parent, so the current folder is flushed instead.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return {};  // The move happened; only its flush could not be asked for.
  ::fsync(fd);
  ::close(fd);
  return {};
}

namespace {

// Copies inside the kernel: copy_file_range, else sendfile, else through a buffer.
std::error_code copyAll(int from, int to) {
  // The file offsets advance with each call, so when one method fails with "unsupported" and the
  // loop falls back to the next, copying resumes where the last one stopped. EINTR repeats the
  // same step.
  bool kernelCopy = true, sendFile = true;
  for (;;) {
    ssize_t n = -1;
    if (kernelCopy) {
      n = ::copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
      if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
        kernelCopy = false;
        continue;
      }
    } else if (sendFile) {
      n = ::sendfile(to, from, nullptr, 1 << 30);
      if (n < 0 && (errno == ENOSYS || errno == EINVAL)) {
        sendFile = false;
        continue;
      }
    } else {
      char chunk[64 * 1024];
      n = ::read(from, chunk, sizeof chunk);
      if (n > 0) {
        for (ssize_t done = 0; done < n;) {
          ssize_t w = ::write(to, chunk + done, static_cast<std::size_t>(n - done));
          if (w < 0 && errno == EINTR) continue;
          if (w < 0) return lastError();
          done += w;
        }
      }
    }
    // A return of 0 from any of the three methods means the source is exhausted.
    if (n == 0) return {};
    if (n < 0 && errno != EINTR) return lastError();
  }
}

}  // namespace

std::error_code copyFileDurably(const std::string& from, const std::string& temporary, const std::string& to) {
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return lastError();
  ::unlink(temporary.c_str());  // what an interrupted copy left
  int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (out < 0) {
    std::error_code error = lastError();
    ::close(in);
    return error;
  }
  std::error_code error = copyAll(in, out);
  if (!error && ::fsync(out) != 0) error = lastError();
  if (::close(out) != 0 && !error) error = lastError();
  ::close(in);
  if (!error) error = replaceFileDurably(temporary, to);
  if (error) ::unlink(temporary.c_str());
  return error;
}

void createPrivateFolder(const std::string& path) {
  // A new folder, or any error other than EEXIST, ends the call without a report.
  if (::mkdir(path.c_str(), 0700) == 0 || errno != EEXIST) return;
  struct stat info {};
  // Only an existing folder owned by the effective user is changed. Group and other bits are
  // dropped, so 0750 becomes 0700.
  if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077)) {
    ::chmod(path.c_str(), info.st_mode & 0700);
  }
}

std::error_code createPrivateFile(const std::string& path, const std::string& bytes) {
  return writeAndSync(path, bytes, O_CREAT | O_EXCL, 0600);
}

std::optional<std::string> randomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  std::size_t filled = 0;
  while (filled < count) {
    // getrandom may fill fewer bytes than asked, so the loop continues from where it stopped.
    ssize_t n = ::getrandom(bytes.data() + filled, count - filled, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    filled += static_cast<std::size_t>(n);
  }
  return bytes;
}

std::error_code listen(boost::asio::ip::tcp::acceptor& acceptor, const boost::asio::ip::tcp::endpoint& endpoint) {
  // The socket is IPv4 and created with SOCK_CLOEXEC, so the endpoint must be IPv4. A failure
  // after assign leaves the socket with the acceptor.
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return lastError();
  boost::system::error_code error;
  acceptor.assign(boost::asio::ip::tcp::v4(), fd, error);
  if (error) {
    ::close(fd);
    return error;
  }
  // On POSIX this only lets a restart bind past old TIME_WAIT connections; it never lets
  // two listeners share the port.
  acceptor.set_option(boost::asio::socket_base::reuse_address(true), error);
  if (!error) acceptor.bind(endpoint, error);
  if (!error) acceptor.listen(boost::asio::socket_base::max_listen_connections, error);
  return error;
}

std::error_code accept(boost::asio::ip::tcp::acceptor& acceptor, boost::asio::ip::tcp::socket& socket) {
  // accept4 sets close-on-exec atomically, so there is no moment in which a concurrent spawn could
  // inherit the socket.
  int fd = ::accept4(acceptor.native_handle(), nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return lastError();
  boost::system::error_code error;
  socket.assign(boost::asio::ip::tcp::v4(), fd, error);
  if (error) ::close(fd);
  return error;
}

bool waitForSocket(boost::asio::ip::tcp::socket& socket, bool forWriting, int milliseconds) {
  pollfd waiting{socket.native_handle(), static_cast<short>(forWriting ? POLLOUT : POLLIN), 0};
  for (;;) {
    // An interrupted poll restarts with the full timeout. Any ready event, including an error or
    // hang-up, counts as ready.
    int result = ::poll(&waiting, 1, milliseconds);
    if (result < 0 && errno == EINTR) continue;
    return result > 0;
  }
}

bool peerIsSameUser(boost::asio::ip::tcp::socket& socket) {
  boost::system::error_code error;
  auto ours = socket.local_endpoint(error);
  auto theirs = socket.remote_endpoint(error);
  if (error) return false;
  // The peer's own socket: its local end is our remote end and the other way round.
  auto owner = findSocketOwner([&](const SocketRow& row, bool sixTable) {
    // An IPv6 peer cannot appear in the IPv4 table.
    if (!sixTable && !theirs.address().is_v4()) return false;
    return row.local == procEndpoint(theirs, sixTable) && row.remote == procEndpoint(ours, sixTable);
  });
  // When no row matches, the peer counts as another user.
  return owner && *owner == ::geteuid();
}

PortHolder portHolder(unsigned short port) {
  // "0A" is the hex state the table uses for a listening socket.
  constexpr const char* kListening = "0A";
  boost::asio::ip::tcp::endpoint loopback{boost::asio::ip::address_v4::loopback(), port};
  boost::asio::ip::tcp::endpoint anyV4{boost::asio::ip::address_v4::any(), port};
  boost::asio::ip::tcp::endpoint anyV6{boost::asio::ip::address_v6::any(), port};
  auto owner = findSocketOwner([&](const SocketRow& row, bool sixTable) {
    if (row.state != kListening) return false;
    // The port counts as held when it listens on the loopback address or on the wildcard, in
    // either table's form.
    if (sixTable) return row.local == procEndpoint(anyV6, true) || row.local == procEndpoint(loopback, true);
    return row.local == procEndpoint(loopback, false) || row.local == procEndpoint(anyV4, false);
  });
  if (!owner) return PortHolder::unknown;
  return *owner == ::geteuid() ? PortHolder::thisUser : PortHolder::otherUser;
}

void tellUser(const std::string& message) {
  std::string line = message + "\n";
  // The newline is appended and stderr is flushed, so the message appears even when the launcher
  // returns right after.
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

bool announcesAddress() { return true; }

}  // namespace kavora::platform

#include <ctime>

namespace kavora::platform {

std::string localDate() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  // Ten characters plus the terminating NUL.
  char text[11];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

}  // namespace kavora::platform
