#include "platform/platform.hpp"
#include "platform/windows_text.hpp"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <bcrypt.h>
#include <shlobj.h>

#include <filesystem>

namespace kavora::platform {
namespace {

std::error_code lastError() { return {static_cast<int>(GetLastError()), std::system_category()}; }

std::optional<std::string> knownFolder(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  std::optional<std::string> result;
  if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path))) result = narrow(path);
  CoTaskMemFree(path);
  return result;
}

// Quotes one argument the way the C runtime splits a command line back into arguments.
std::wstring quoteArgument(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos) return arg;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    if (c == L'"') quoted.append(backslashes * 2 + 1, L'\\');
    else quoted.append(backslashes, L'\\');
    backslashes = 0;
    quoted.push_back(c);
  }
  quoted.append(backslashes * 2, L'\\');
  quoted.push_back(L'"');
  return quoted;
}

std::error_code writeAndFlush(const std::string& path, const std::string& bytes, DWORD disposition) {
  HANDLE file = CreateFileW(widen(path).c_str(), GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return lastError();
  std::error_code error;
  std::size_t written = 0;
  while (!error && written < bytes.size()) {
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 30));
    DWORD done = 0;
    if (!WriteFile(file, bytes.data() + written, chunk, &done, nullptr)) error = lastError();
    written += done;
  }
  if (!error && !FlushFileBuffers(file)) error = lastError();
  CloseHandle(file);
  return error;
}

}  // namespace

std::string env(const char* name) {
  std::wstring wideName = widen(name);
  DWORD size = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
  if (size == 0) return {};
  std::wstring value(size, L'\0');
  DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), size);
  value.resize(length);
  return narrow(value);
}

std::optional<std::string> userConfigDir() { return knownFolder(FOLDERID_RoamingAppData); }

std::optional<std::string> userCacheDir() { return knownFolder(FOLDERID_LocalAppData); }

std::optional<std::string> executablePath() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return std::nullopt;
    if (length < buffer.size()) {
      buffer.resize(length);
      return narrow(buffer);
    }
    buffer.resize(buffer.size() * 2);
  }
}

bool startDetached(const std::string& program, const std::vector<std::string>& args) {
  std::wstring commandLine = quoteArgument(widen(program));
  for (const auto& arg : args) commandLine += L" " + quoteArgument(widen(arg));
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  // A bare name (rundll32) is found on the search path by CreateProcess itself.
  bool isPath = program.find_first_of("\\/") != std::string::npos;
  std::wstring application = isPath ? widen(program) : std::wstring();
  if (!CreateProcessW(isPath ? application.c_str() : nullptr, commandLine.data(), nullptr, nullptr, FALSE,
                      DETACHED_PROCESS, nullptr, nullptr, &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

char pathListSeparator() { return ';'; }

std::error_code writeFileDurably(const std::string& path, const std::string& bytes) {
  return writeAndFlush(path, bytes, CREATE_ALWAYS);
}

std::error_code replaceFileDurably(const std::string& from, const std::string& to) {
  if (!MoveFileExW(widen(from).c_str(), widen(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return lastError();
  }
  return {};
}

std::error_code createPrivateFile(const std::string& path, const std::string& bytes) {
  // The data folder sits in the user's own profile, whose ACL already keeps other users out.
  return writeAndFlush(path, bytes, CREATE_NEW);
}

std::optional<std::string> randomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  NTSTATUS status = BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(bytes.data()), static_cast<ULONG>(count),
                                    BCRYPT_USE_SYSTEM_PREFERRED_RNG);
  if (status != 0) return std::nullopt;
  return bytes;
}

void prepareListener(boost::asio::ip::tcp::acceptor& acceptor) {
  // SO_REUSEADDR on Windows would let a second process bind the same port and steal requests.
  BOOL exclusive = TRUE;
  setsockopt(acceptor.native_handle(), SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&exclusive),
             sizeof(exclusive));
}

void setReceiveTimeout(boost::asio::ip::tcp::socket& socket, int seconds) {
  DWORD limit = static_cast<DWORD>(seconds) * 1000;
  setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&limit), sizeof limit);
}

bool announcesAddress() { return false; }

}  // namespace kavora::platform

#include <ctime>

namespace kavora::platform {

std::string localDate() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_s(&local, &now);
  char text[11];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

}  // namespace kavora::platform
