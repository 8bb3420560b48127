#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kavora::install {

// Decodes one well-formed UTF-8 sequence at `at`; returns its length, or 0 when the bytes
// there are not one.
std::size_t decodeUtf8(std::string_view text, std::size_t at, std::uint32_t& codePoint);

// Like decodeUtf8, but a byte that starts no sequence reads as U+FFFD of length 1, for
// walks that must move on through any bytes.
std::size_t decodeUtf8OrReplacement(std::string_view text, std::size_t at, std::uint32_t& codePoint);

void appendUtf8(std::string& out, std::uint32_t codePoint);

// UTF-16 little-endian bytes of UTF-8 text; a byte that is not UTF-8 becomes U+FFFD.
std::string utf16le(std::string_view text);

std::string base64(std::string_view bytes);

}  // namespace kavora::install
