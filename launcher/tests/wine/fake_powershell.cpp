// Stands in for powershell.exe under Wine: appends its whole command line, as UTF-8, to the
// file named by KAVORA_FAKE_POWERSHELL_LOG, one line per start.

#include <windows.h>

#include <cstdio>
#include <string>

int wmain() {
  wchar_t logPath[1024];
  DWORD length = GetEnvironmentVariableW(L"KAVORA_FAKE_POWERSHELL_LOG", logPath, 1024);
  if (length == 0 || length >= 1024) return 3;
  std::wstring line = GetCommandLineW();
  int size = WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), utf8.data(), size, nullptr, nullptr);
  FILE* log = _wfopen(logPath, L"ab");
  if (!log) return 4;
  std::fwrite(utf8.data(), 1, utf8.size(), log);
  std::fputc('\n', log);
  std::fclose(log);
  return 0;
}
