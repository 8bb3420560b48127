/*
 * Converts between UTF-8, UTF-16 little-endian bytes and base64. decodeUtf8 reads one sequence and
 * returns 0 for bad bytes. decodeUtf8OrReplacement turns such a byte into U+FFFD so a walk can go
 * on. utf16le walks a text with it and emits code units, and base64 encodes any bytes.
 */
#include "install/utf8.hpp"

namespace kavora::install {

std::size_t decodeUtf8(std::string_view text, std::size_t at, std::uint32_t& codePoint) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(at);
  // The lead byte picks the length: below 0x80 gives 1, 110xxxxx gives 2, 1110xxxx gives 3,
  // 11110xxx gives 4, and anything else (a stray 10xxxxxx byte, or 0xF8 and up) gives 0.
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + length > text.size()) return 0;
  // The lead keeps only its payload bits, and each continuation byte then adds six more. For
  // example, C3 A9 starts as 0x03 and becomes (0x03 << 6) | 0x29 = 0xE9.
  codePoint = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
  for (std::size_t k = 1; k < length; ++k) {
    // A byte that is not 10xxxxxx rejects the whole sequence, even when the text has enough bytes.
    if ((byte(at + k) & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (byte(at + k) & 0x3F);
  }
  return length;
}

std::size_t decodeUtf8OrReplacement(std::string_view text, std::size_t at, std::uint32_t& codePoint) {
  std::size_t length = decodeUtf8(text, at, codePoint);
  if (length != 0) return length;
  // Consuming only the one bad byte lets the next call start again at the following byte.
  codePoint = 0xFFFD;
  return 1;
}

void appendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string utf16le(std::string_view text) {
  std::string out;
  auto unit = [&out](std::uint32_t u) {
    out.push_back(static_cast<char>(u & 0xFF));
    out.push_back(static_cast<char>(u >> 8));
  };
  for (std::size_t i = 0; i < text.size();) {
    std::uint32_t c = 0;
    std::size_t length = decodeUtf8OrReplacement(text, i, c);
    // Code points above the BMP become a surrogate pair. For example, U+1F600 minus 0x10000 is
    // 0xF600, which gives 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
    if (c >= 0x10000) {
      unit(0xD800 + ((c - 0x10000) >> 10));
      unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      unit(c);
    }
    i += length;
  }
  return out;
}

std::string base64(std::string_view bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Every started group of three bytes yields four digits, so 4 bytes reserve (6 / 3) * 4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 2]);
    out.push_back(kDigits[(group >> 18) & 63]);
    out.push_back(kDigits[(group >> 12) & 63]);
    // When the last group is short, the missing positions become '=': one trailing byte gives two
    // digits and "==", and two bytes give three digits and "=".
    out.push_back(i + 1 < bytes.size() ? kDigits[(group >> 6) & 63] : '=');
    out.push_back(i + 2 < bytes.size() ? kDigits[group & 63] : '=');
  }
  return out;
}

}  // namespace kavora::install
