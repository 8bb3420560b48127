#include "platform/platform.hpp"
#include "platform/windows_text.hpp"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <bcrypt.h>
#include <shlobj.h>
#include <ws2tcpip.h>
#include <iphlpapi.h>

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
  // A bare name (rundll32) is a program of the system folder. The search path would try the
  // folder the executable was downloaded to first, where anything may lie under that name.
  bool isPath = program.find_first_of("\\/") != std::string::npos;
  std::wstring application = widen(program);
  if (!isPath) {
    wchar_t system[MAX_PATH];
    UINT length = GetSystemDirectoryW(system, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return false;
    application = std::wstring(system, length) + L"\\" + application + L".exe";
  }
  // No handle is inherited (bInheritHandles FALSE): a window outliving the launcher must not hold its port.
  if (!CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                      DETACHED_PROCESS, nullptr, nullptr, &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

char pathListSeparator() { return ';'; }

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

// Files, sockets and peers. No handle opened here is inheritable (null security attributes,
// WSA_FLAG_NO_HANDLE_INHERIT), and CreateProcessW above inherits none anyway.

#ifndef WSA_FLAG_NO_HANDLE_INHERIT
#define WSA_FLAG_NO_HANDLE_INHERIT 0x80
#endif

namespace kavora::platform {
namespace {

HANDLE fileHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

std::error_code socketError() { return {WSAGetLastError(), std::system_category()}; }

// The TOKEN_USER record of a process, holding the SID of the user it runs as.
std::optional<std::vector<BYTE>> tokenUser(HANDLE process) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return std::nullopt;
  DWORD size = 0;
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::vector<BYTE> record(size);
  BOOL read = size > 0 && GetTokenInformation(token, TokenUser, record.data(), size, &size);
  CloseHandle(token);
  if (!read) return std::nullopt;
  return record;
}

// Whether the process runs as the launcher's user. A process that cannot even be asked (another
// user's, without the right to look) is not ours.
bool processIsOurs(DWORD pid) {
  if (pid == GetCurrentProcessId()) return true;
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (!process) return false;
  auto theirs = tokenUser(process);
  CloseHandle(process);
  auto ours = tokenUser(GetCurrentProcess());
  if (!theirs || !ours) return false;
  return EqualSid(reinterpret_cast<TOKEN_USER*>(theirs->data())->User.Sid,
                  reinterpret_cast<TOKEN_USER*>(ours->data())->User.Sid) != FALSE;
}

std::vector<char> tcpTable(ULONG family, TCP_TABLE_CLASS kind) {
  std::vector<char> table;
  DWORD size = 0;
  for (int attempt = 0; attempt < 8; ++attempt) {
    DWORD result = GetExtendedTcpTable(table.empty() ? nullptr : table.data(), &size, FALSE, family, kind, 0);
    if (result == NO_ERROR) return table;
    if (result != ERROR_INSUFFICIENT_BUFFER) return {};
    table.resize(size);
  }
  return {};
}

bool samePort(DWORD tablePort, unsigned short port) { return ntohs(static_cast<u_short>(tablePort)) == port; }

bool sameV4(DWORD tableAddress, const boost::asio::ip::address& address) {
  return address.is_v4() && tableAddress == htonl(address.to_v4().to_uint());
}

bool sameV6(const UCHAR* tableAddress, const boost::asio::ip::address& address) {
  auto six = address.is_v4() ? boost::asio::ip::make_address_v6(boost::asio::ip::v4_mapped, address.to_v4())
                             : address.to_v6();
  auto bytes = six.to_bytes();
  return std::equal(bytes.begin(), bytes.end(), tableAddress);
}

// The owning process of the first row of one TCP table that `match` accepts.
template <class Table, class Match>
std::optional<DWORD> ownerInTable(ULONG family, TCP_TABLE_CLASS kind, const Match& match) {
  std::vector<char> bytes = tcpTable(family, kind);
  if (bytes.empty()) return std::nullopt;
  const auto* table = reinterpret_cast<const Table*>(bytes.data());
  for (DWORD i = 0; i < table->dwNumEntries; ++i) {
    if (match(table->table[i])) return table->table[i].dwOwningPid;
  }
  return std::nullopt;
}

// The process that owns the TCP connection from `local` to `remote`, in either table.
std::optional<DWORD> connectionOwner(const boost::asio::ip::tcp::endpoint& local,
                                     const boost::asio::ip::tcp::endpoint& remote) {
  auto four = ownerInTable<MIB_TCPTABLE_OWNER_PID>(AF_INET, TCP_TABLE_OWNER_PID_CONNECTIONS, [&](const auto& row) {
    return sameV4(row.dwLocalAddr, local.address()) && samePort(row.dwLocalPort, local.port()) &&
           sameV4(row.dwRemoteAddr, remote.address()) && samePort(row.dwRemotePort, remote.port());
  });
  if (four) return four;
  return ownerInTable<MIB_TCP6TABLE_OWNER_PID>(AF_INET6, TCP_TABLE_OWNER_PID_CONNECTIONS, [&](const auto& row) {
    return sameV6(row.ucLocalAddr, local.address()) && samePort(row.dwLocalPort, local.port()) &&
           sameV6(row.ucRemoteAddr, remote.address()) && samePort(row.dwRemotePort, remote.port());
  });
}

std::optional<DWORD> listenerOwner(unsigned short port) {
  auto onPort = [&](const auto& row) { return samePort(row.dwLocalPort, port); };
  auto four = ownerInTable<MIB_TCPTABLE_OWNER_PID>(AF_INET, TCP_TABLE_OWNER_PID_LISTENER, onPort);
  if (four) return four;
  return ownerInTable<MIB_TCP6TABLE_OWNER_PID>(AF_INET6, TCP_TABLE_OWNER_PID_LISTENER, onPort);
}

}  // namespace

std::unique_ptr<NewFile> NewFile::create(const std::string& path, std::error_code& error) {
  HANDLE file = CreateFileW(widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    error = lastError();
    return nullptr;
  }
  error.clear();
  return std::unique_ptr<NewFile>(new NewFile(reinterpret_cast<std::intptr_t>(file)));
}

NewFile::~NewFile() { close(); }

std::error_code NewFile::write(const char* data, std::size_t size) {
  std::size_t written = 0;
  while (written < size) {
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size - written, 1u << 30));
    DWORD done = 0;
    if (!WriteFile(fileHandle(handle_), data + written, chunk, &done, nullptr)) return lastError();
    written += done;
  }
  return {};
}

std::error_code NewFile::flush() { return FlushFileBuffers(fileHandle(handle_)) ? std::error_code() : lastError(); }

std::error_code NewFile::close() {
  if (!open_) return {};
  open_ = false;
  return CloseHandle(fileHandle(handle_)) ? std::error_code() : lastError();
}

std::optional<std::string> readWholeFile(const std::string& path) {
  HANDLE file = CreateFileW(widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string bytes;
  LARGE_INTEGER size{};
  if (GetFileSizeEx(file, &size) && size.QuadPart > 0) bytes.reserve(static_cast<std::size_t>(size.QuadPart));
  char chunk[64 * 1024];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file, chunk, sizeof chunk, &got, nullptr)) {
      CloseHandle(file);
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.append(chunk, got);
  }
  CloseHandle(file);
  return bytes;
}

std::error_code copyFileDurably(const std::string& from, const std::string& temporary, const std::string& to) {
  std::wstring wideTemporary = widen(temporary);
  DeleteFileW(wideTemporary.c_str());  // what an interrupted copy left
  // The system copies the bytes itself (offloaded where the volume allows).
  if (!CopyFileW(widen(from).c_str(), wideTemporary.c_str(), TRUE)) return lastError();
  std::error_code error;
  HANDLE file = CreateFileW(wideTemporary.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) error = lastError();
  else {
    if (!FlushFileBuffers(file)) error = lastError();
    CloseHandle(file);
  }
  if (!error) error = replaceFileDurably(temporary, to);
  if (error) DeleteFileW(wideTemporary.c_str());
  return error;
}

void createPrivateFolder(const std::string& path) {
  // The profile's ACL, which the folder inherits, already keeps other users out.
  CreateDirectoryW(widen(path).c_str(), nullptr);
}

std::error_code listen(boost::asio::ip::tcp::acceptor& acceptor, const boost::asio::ip::tcp::endpoint& endpoint) {
  SOCKET handle = WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0,
                             WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
  if (handle == INVALID_SOCKET) return socketError();
  boost::system::error_code error;
  acceptor.assign(boost::asio::ip::tcp::v4(), handle, error);
  if (error) {
    closesocket(handle);
    return error;
  }
  // SO_REUSEADDR on Windows would let a second process bind the same port and steal requests.
  BOOL exclusive = TRUE;
  setsockopt(acceptor.native_handle(), SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&exclusive),
             sizeof(exclusive));
  acceptor.bind(endpoint, error);
  if (!error) acceptor.listen(boost::asio::socket_base::max_listen_connections, error);
  return error;
}

std::error_code accept(boost::asio::ip::tcp::acceptor& acceptor, boost::asio::ip::tcp::socket& socket) {
  boost::system::error_code error;
  acceptor.accept(socket, error);
  if (error) return error;
  SOCKET handle = socket.native_handle();
  SetHandleInformation(reinterpret_cast<HANDLE>(handle), HANDLE_FLAG_INHERIT, 0);
  return {};
}

bool waitForSocket(boost::asio::ip::tcp::socket& socket, bool forWriting, int milliseconds) {
  WSAPOLLFD waiting{};
  waiting.fd = socket.native_handle();
  waiting.events = forWriting ? POLLWRNORM : POLLRDNORM;
  return WSAPoll(&waiting, 1, milliseconds) > 0;
}

bool peerIsSameUser(boost::asio::ip::tcp::socket& socket) {
  boost::system::error_code error;
  auto ours = socket.local_endpoint(error);
  auto theirs = socket.remote_endpoint(error);
  if (error) return false;
  // The peer's own connection: its local end is our remote end and the other way round.
  auto owner = connectionOwner(theirs, ours);
  if (owner) return processIsOurs(*owner);
  // Windows always lists both ends of a loopback connection. A table that does not even
  // list our own end cannot tell anyone apart (Wine keeps it empty), so refusing there
  // would lock the owner out too; the data folder's own access rules still apply.
  return !connectionOwner(ours, theirs).has_value();
}

PortHolder portHolder(unsigned short port) {
  auto owner = listenerOwner(port);
  if (!owner) return PortHolder::unknown;
  return processIsOurs(*owner) ? PortHolder::thisUser : PortHolder::otherUser;
}

void tellUser(const std::string& message) {
  MessageBoxW(nullptr, widen(message).c_str(), L"Dovrel Kavora", MB_OK | MB_ICONINFORMATION);
}

}  // namespace kavora::platform
