#pragma once

// Writes bytes as a C++ string literal, for the build-time generators.

#include <ostream>
#include <string>

namespace kavora::tools {

// Three-digit octal escapes for everything but plain printable ASCII (always three digits,
// so a digit that follows is never taken into the escape); the literal is split into lines
// so compilers and editors stay comfortable.
inline void writeLiteral(std::ostream& out, const std::string& bytes) {
  constexpr std::size_t kPerLine = 120;
  std::size_t onLine = 0;
  out << "\"";
  for (unsigned char c : bytes) {
    if (onLine >= kPerLine) {
      out << "\"\n\"";
      onLine = 0;
    }
    bool printable = c >= 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '?';
    if (printable) {
      out << static_cast<char>(c);
      onLine += 1;
    } else {
      out << '\\' << static_cast<char>('0' + (c >> 6)) << static_cast<char>('0' + ((c >> 3) & 7))
          << static_cast<char>('0' + (c & 7));
      onLine += 4;
    }
  }
  out << "\"";
}

}  // namespace kavora::tools
