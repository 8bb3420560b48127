#pragma once

// What the launcher needs from the operating system, one function per need.
// posix.cpp and windows.cpp implement it; nothing else includes system headers.

#include <boost/asio/ip/tcp.hpp>

#include <cstddef>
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

// Writes the whole file (create or truncate) and flushes it to the disk before returning,
// so a later move cannot reach the disk ahead of the data.
std::error_code writeFileDurably(const std::string& path, const std::string& bytes);

// Moves `from` over `to`, replacing it, and flushes the folder so the move itself survives a power cut.
std::error_code replaceFileDurably(const std::string& from, const std::string& to);

// Creates a new file that only the current user can read and write; fails if it exists.
std::error_code createPrivateFile(const std::string& path, const std::string& bytes);

// Cryptographically strong random bytes from the operating system.
std::optional<std::string> randomBytes(std::size_t count);

// Sets the listener's address options before it is bound, so that a second process can
// never bind the same port while the first one serves.
void prepareListener(boost::asio::ip::tcp::acceptor& acceptor);

// Makes blocking reads on the socket give up after `seconds` without data.
void setReceiveTimeout(boost::asio::ip::tcp::socket& socket, int seconds);

// Whether the launcher writes the page address to standard error when it starts serving.
bool announcesAddress();

}  // namespace kavora::platform

namespace kavora::platform {

// Today's local calendar date as YYYY-MM-DD.
std::string localDate();

}  // namespace kavora::platform
