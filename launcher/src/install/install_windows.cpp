// The installer's Windows layer: hidden PowerShell scripts for the shortcuts, the uninstall
// entry and the removal, started by full path from the system folder (never looked up on
// the search path, which begins at the folder the download ran from).

#include "constants.hpp"
#include "install/icon.hpp"
#include "install/installer.hpp"
#include "install/product.hpp"
#include "platform/platform.hpp"
#include "platform/windows_text.hpp"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <vector>

namespace kavora::install {
namespace {

using platform::widen;

constexpr DWORD kScriptWaitMilliseconds = 60'000;

std::error_code lastError() { return {static_cast<int>(GetLastError()), std::system_category()}; }

// Closes the handle when the scope ends.
struct Handle {
  HANDLE value = INVALID_HANDLE_VALUE;
  ~Handle() {
    if (value != INVALID_HANDLE_VALUE && value != nullptr) CloseHandle(value);
  }
};

std::wstring powerShellPath() {
  wchar_t folder[MAX_PATH];
  UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return {};
  return std::wstring(folder, length) + L"\\WindowsPowerShell\\v1.0\\powershell.exe";
}

// Starts PowerShell hidden with the script; returns the process handle, or null.
HANDLE startPowerShell(const std::string& script) {
  std::wstring program = powerShellPath();
  if (program.empty()) return nullptr;
  // The arguments are fixed switches and base64, so none needs quoting; the program path has
  // no quote character (Windows forbids it in names).
  std::wstring commandLine = L"\"" + program + L"\"";
  for (const auto& argument : powerShellArguments(script)) commandLine += L" " + widen(argument);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                      &startup, &process)) {
    return nullptr;
  }
  CloseHandle(process.hThread);
  return process.hProcess;
}

void showNatively(const std::string& text) {
  MessageBoxW(nullptr, widen(text).c_str(), widen(std::string(kDisplayName)).c_str(), MB_OK | MB_ICONINFORMATION);
}

std::error_code copyBytes(HANDLE from, HANDLE to) {
  std::vector<char> buffer(1 << 16);
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(from, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr)) return lastError();
    if (read == 0) return {};
    for (DWORD done = 0; done < read;) {
      DWORD written = 0;
      if (!WriteFile(to, buffer.data() + done, read - done, &written, nullptr)) return lastError();
      done += written;
    }
  }
}

}  // namespace

void runPS(const std::string& script) {
  HANDLE process = startPowerShell(script);
  if (!process) return;
  // A script that hangs must not keep the user from the books.
  WaitForSingleObject(process, kScriptWaitMilliseconds);
  CloseHandle(process);
}

namespace system {

std::error_code copyFile(const std::string& source, const std::string& destination) {
  Handle in{CreateFileW(widen(source).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
  if (in.value == INVALID_HANDLE_VALUE) return lastError();
  LARGE_INTEGER sourceSize{};
  if (!GetFileSizeEx(in.value, &sourceSize)) return lastError();

  // No sharing but deletion: a second copy started at the same moment cannot open, truncate
  // or write the ".new" file while this one holds it, yet the move below may rename it.
  std::wstring fresh = widen(destination + ".new");
  Handle out{CreateFileW(fresh.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr)};
  if (out.value == INVALID_HANDLE_VALUE) return lastError();
  if (std::error_code error = copyBytes(in.value, out.value)) return error;
  if (!FlushFileBuffers(out.value)) return lastError();
  LARGE_INTEGER copySize{};
  if (!GetFileSizeEx(out.value, &copySize)) return lastError();
  if (copySize.QuadPart != sourceSize.QuadPart) return std::make_error_code(std::errc::io_error);
  // One durable replace: the old executable stays until the new one is complete.
  return platform::replaceFileDurably(destination + ".new", destination);
}

void writeIconFile(const std::string& folder) {
  std::wstring path = widen(folder + "\\" + std::string(kIconFileName));
  Handle file{CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)};
  if (file.value == INVALID_HANDLE_VALUE) return;
  std::string_view bytes = iconFile();
  DWORD written = 0;
  WriteFile(file.value, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

void registerInstallation(const InstallPaths& paths) { runPS(installScript(paths)); }

void removeInstallation(RemovalPlan plan) {
  plan.launcherProcessId = GetCurrentProcessId();
  // Not waited for: the script removes the launcher's files only once this process has ended.
  HANDLE process = startPowerShell(removalScript(plan));
  if (!process) {
    showNatively("Dovrel Kavora could not be removed because Windows PowerShell could not be started. "
                 "Nothing was removed.");
    return;
  }
  CloseHandle(process);
}

void showMessage(const std::string& text) {
  HANDLE process = startPowerShell(messageScript(text));
  if (!process) {
    showNatively(text);
    return;
  }
  CloseHandle(process);
}

}  // namespace system
}  // namespace kavora::install
