#pragma once

// What the launcher needs from the operating system, one function per need.
// posix.cpp and windows.cpp implement it; nothing else includes system headers.

#include <boost/asio/ip/tcp.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace kavora::platform {

// An environment variable's value, or empty when unset.
std::string env(const char* name);

// Per-user configuration and cache folders of the platform, when it has them.
std::optional<std::string> userConfigDir();
std::optional<std::string> userCacheDir();

// Full path of the running executable.
std::optional<std::string> executablePath();

// Starts a program without waiting for it. `program` is a path, or a bare name looked up on
// the search path. Returns whether the process was started.
bool startDetached(const std::string& program, const std::vector<std::string>& args);

// The separator between folders on the search path.
char pathListSeparator();

// A file being written: created new, readable by the current user alone, never handed
// to a started program. Closed when the object goes.
class NewFile {
 public:
  // Fails when the file exists.
  static std::unique_ptr<NewFile> create(const std::string& path, std::error_code& error);
  ~NewFile();
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  std::error_code write(const char* data, std::size_t size);
  // Flushes the written bytes to the disk, so a later move cannot reach the disk ahead of them.
  std::error_code flush();
  std::error_code close();

 private:
  explicit NewFile(std::intptr_t handle) : handle_(handle) {}
  std::intptr_t handle_;
  bool open_ = true;
  std::uint64_t written_ = 0;  // bytes so far
  std::uint64_t flushing_ = 0;  // bytes already handed to the disk ahead of flush()
};

// The whole file, or nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::string& path);

// Moves `from` over `to`, replacing it, and flushes the folder so the move itself survives a power cut.
std::error_code replaceFileDurably(const std::string& from, const std::string& to);

// Copies `from` to `to` through the new file `temporary` (copied inside the kernel where the
// system offers it, flushed, then moved over `to`), so `to` is always either whole and old or
// whole and new. The temporary file is removed when anything fails.
std::error_code copyFileDurably(const std::string& from, const std::string& temporary, const std::string& to);

// Creates a new file that only the current user can read and write; fails if it exists.
std::error_code createPrivateFile(const std::string& path, const std::string& bytes);

// Creates the folder for the current user alone (POSIX: 0700). A folder that exists and
// belongs to the user loses any access of others.
void createPrivateFolder(const std::string& path);

// Cryptographically strong random bytes from the operating system.
std::optional<std::string> randomBytes(std::size_t count);

// Opens, binds and starts the listener so that no started program inherits it and no second
// process can bind the same port while this one serves.
std::error_code listen(boost::asio::ip::tcp::acceptor& acceptor, const boost::asio::ip::tcp::endpoint& endpoint);

// Accepts the next connection; the socket is not inherited by started programs either.
std::error_code accept(boost::asio::ip::tcp::acceptor& acceptor, boost::asio::ip::tcp::socket& socket);

// Waits until the socket can be read (or written) or `milliseconds` pass; false on time-out.
bool waitForSocket(boost::asio::ip::tcp::socket& socket, bool forWriting, int milliseconds);

// Whether the process at the other end of this loopback connection runs as the launcher's
// user. False when that cannot be found out.
bool peerIsSameUser(boost::asio::ip::tcp::socket& socket);

enum class PortHolder { thisUser, otherUser, unknown };
// Who listens on the loopback port that this process could not claim.
PortHolder portHolder(unsigned short port);

// Tells the user something when there is no page to show it: standard error on POSIX, a
// message box on Windows.
void tellUser(const std::string& message);

// Whether the launcher writes the page address to standard error when it starts serving.
bool announcesAddress();

}  // namespace kavora::platform

namespace kavora::platform {

// Today's local calendar date as YYYY-MM-DD.
std::string localDate();

}  // namespace kavora::platform
