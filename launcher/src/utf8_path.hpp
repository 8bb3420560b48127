#pragma once

// The launcher keeps paths as UTF-8 strings. std::filesystem on Windows would read a plain
// std::string in the C runtime's narrow encoding and turn a non-ASCII user name into a
// different folder, so every crossing between the two goes through these.

#include <filesystem>
#include <string>
#include <string_view>

namespace kavora {

inline std::filesystem::path toPath(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string fromPath(const std::filesystem::path& path) {
  std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

}  // namespace kavora
