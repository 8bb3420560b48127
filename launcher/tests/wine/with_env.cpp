// Starts a program under Wine with extra environment variables, which Wine would otherwise
// replace (APPDATA, LOCALAPPDATA) or mangle (non-ASCII text on the command line).
//   with_env <file of NAME=VALUE lines, UTF-8> <program> [argument...]
// Waits for the program and exits with its exit code.

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::wstring widen(const std::string& text) {
  int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) return 2;
  FILE* file = _wfopen(argv[1], L"rb");
  if (!file) return 3;
  std::string text;
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, n);
  std::fclose(file);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    SetEnvironmentVariableW(widen(line.substr(0, equals)).c_str(), widen(line.substr(equals + 1)).c_str());
  }
  // The arguments the tests pass hold no blank or quote, so they need no quoting.
  std::wstring commandLine = L"\"" + std::wstring(argv[2]) + L"\"";
  for (int i = 3; i < argc; ++i) commandLine += L" " + std::wstring(argv[i]);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(argv[2], commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    return 4;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 1;
  GetExitCodeProcess(process.hProcess, &code);
  return static_cast<int>(code);
}
