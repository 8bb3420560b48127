/*
 * Reads an icon file's header and entry table, then returns the widest entry whose bytes start
 * with the PNG signature.
 */
#include "install/icon.hpp"

#include <cstdint>

namespace kavora::install {
namespace {

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  // Walks from the highest byte down, so the last byte ends up most significant.
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

std::string_view largestIconImage(std::string_view ico) {
  if (ico.size() < 6 || littleEndian(ico, 0, 2) != 0 || littleEndian(ico, 2, 2) != 1) return {};
  std::size_t count = littleEndian(ico, 4, 2);
  // The header is 6 bytes long and each entry is 16 bytes, so 7 entries need at least 118 bytes.
  if (ico.size() < 6 + 16 * count) return {};
  std::string_view best;
  unsigned bestSize = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t entry = 6 + 16 * i;
    unsigned width = static_cast<unsigned char>(ico[entry]);
    // A width byte of 0 stands for 256 pixels.
    if (width == 0) width = 256;
    std::size_t length = littleEndian(ico, entry + 8, 4);
    std::size_t offset = littleEndian(ico, entry + 12, 4);
    // The subtraction avoids overflow in offset plus length; a single entry that falls outside the
    // file rejects the whole file.
    if (offset > ico.size() || length > ico.size() - offset) return {};
    std::string_view image = ico.substr(offset, length);
    // Only a strictly wider image replaces the current one, so when two entries have the same
    // width, the first one is kept.
    if (width > bestSize && image.substr(0, 8) == "\x89PNG\r\n\x1a\n") {
      best = image;
      bestSize = width;
    }
  }
  return best;
}

}  // namespace kavora::install
