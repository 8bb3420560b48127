#pragma once

// UTF-8 (the launcher's strings) to and from UTF-16 (the Windows API). Windows builds only.

#include <string>

namespace kavora::platform {

std::wstring widen(const std::string& text);
std::string narrow(const std::wstring& wide);

}  // namespace kavora::platform
