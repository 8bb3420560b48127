// Build-time generator: draws the house mark (copper roof and walls, white door frame) on a
// dark green rounded square at seven sizes, packs the PNG images into one icon file, and
// writes that file and a C++ source holding the same bytes.
//   make_icon <output.ico> <output.cpp>

#include "cpp_literal.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Colour {
  double r, g, b;
};

constexpr Colour kForest{0x0B, 0x4A, 0x38};
constexpr Colour kCopper{0xC9, 0x80, 0x3E};
constexpr Colour kWhite{0xFF, 0xFF, 0xFF};

struct Segment {
  double x1, y1, x2, y2;
};

// The mark's strokes in its 32-unit drawing box, as the page draws it.
constexpr std::array<Segment, 5> kCopperStrokes{{
    {4, 15.5, 16, 5}, {16, 5, 28, 15.5},                            // roof
    {7.5, 13, 7.5, 27}, {7.5, 27, 24.5, 27}, {24.5, 27, 24.5, 13},  // walls
}};
constexpr std::array<Segment, 4> kDoorStrokes{{
    {12.5, 27, 12.5, 18}, {12.5, 18, 19.5, 18}, {19.5, 18, 19.5, 27}, {16, 18, 16, 27},
}};
constexpr std::array<int, 7> kSizes{16, 24, 32, 48, 64, 128, 256};

double distanceToSegment(double px, double py, const Segment& s) {
  double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  double t = std::clamp(((px - s.x1) * dx + (py - s.y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(px - (s.x1 + t * dx), py - (s.y1 + t * dy));
}

template <std::size_t N>
bool onStroke(double x, double y, const std::array<Segment, N>& strokes, double halfWidth) {
  return std::any_of(strokes.begin(), strokes.end(),
                     [&](const Segment& s) { return distanceToSegment(x, y, s) <= halfWidth; });
}

bool inRoundedSquare(double x, double y, double size, double radius) {
  double dx = std::max({radius - x, 0.0, x - (size - radius)});
  double dy = std::max({radius - y, 0.0, y - (size - radius)});
  return dx * dx + dy * dy <= radius * radius;
}

// RGBA pixels, each the average of 8 x 8 samples.
std::vector<std::uint8_t> draw(int size) {
  constexpr int kSamples = 8;
  const double scale = size / 32.0 * 0.8;        // the mark fills 80 % of the square
  const double halfWidth = 2.4 / 2 * (size <= 24 ? 1.3 : 1.0);  // thicker strokes where pixels are few
  const double radius = size * 0.2;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4);
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      double r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          double x = px + (sx + 0.5) / kSamples, y = py + (sy + 0.5) / kSamples;
          if (!inRoundedSquare(x, y, size, radius)) continue;
          double mx = (x - size / 2.0) / scale + 16, my = (y - size / 2.0) / scale + 16;
          Colour c = onStroke(mx, my, kDoorStrokes, halfWidth)     ? kWhite
                     : onStroke(mx, my, kCopperStrokes, halfWidth) ? kCopper
                                                                    : kForest;
          r += c.r, g += c.g, b += c.b, a += 1;
        }
      }
      std::uint8_t* out = &pixels[(static_cast<std::size_t>(py) * size + px) * 4];
      // Colours are averaged over the covered samples only, so the edge keeps its colour and
      // only its alpha fades.
      out[0] = static_cast<std::uint8_t>(a > 0 ? std::lround(r / a) : 0);
      out[1] = static_cast<std::uint8_t>(a > 0 ? std::lround(g / a) : 0);
      out[2] = static_cast<std::uint8_t>(a > 0 ? std::lround(b / a) : 0);
      out[3] = static_cast<std::uint8_t>(std::lround(a * 255 / (kSamples * kSamples)));
    }
  }
  return pixels;
}

void putBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void putChunk(std::string& png, const char* type, const std::string& data) {
  putBigEndian(png, static_cast<std::uint32_t>(data.size()));
  std::string typed = std::string(type, 4) + data;
  png += typed;
  putBigEndian(png, static_cast<std::uint32_t>(
                        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

std::string encodePng(int size, const std::vector<std::uint8_t>& pixels) {
  std::string raw;
  for (int y = 0; y < size; ++y) {
    raw.push_back(0);  // no filter
    raw.append(reinterpret_cast<const char*>(&pixels[static_cast<std::size_t>(y) * size * 4]),
               static_cast<std::size_t>(size) * 4);
  }
  uLongf packedSize = compressBound(raw.size());
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                raw.size(), 9) != Z_OK) {
    throw std::runtime_error("compression failed");
  }
  packed.resize(packedSize);

  std::string header;
  putBigEndian(header, static_cast<std::uint32_t>(size));
  putBigEndian(header, static_cast<std::uint32_t>(size));
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter set, no interlace
  std::string png = "\x89PNG\r\n\x1a\n";
  putChunk(png, "IHDR", header);
  putChunk(png, "IDAT", packed);
  putChunk(png, "IEND", "");
  return png;
}

// An icon directory of PNG images: entries with colour count, reserved and planes 0 and
// 32 bits per pixel; 256 is written as 0.
std::string packIcon(const std::vector<std::pair<int, std::string>>& images) {
  std::string ico;
  putLittleEndian(ico, 0, 2);
  putLittleEndian(ico, 1, 2);
  putLittleEndian(ico, static_cast<std::uint32_t>(images.size()), 2);
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (const auto& [size, png] : images) {
    ico.push_back(static_cast<char>(size >= 256 ? 0 : size));
    ico.push_back(static_cast<char>(size >= 256 ? 0 : size));
    ico.push_back(0);
    ico.push_back(0);
    putLittleEndian(ico, 0, 2);
    putLittleEndian(ico, 32, 2);
    putLittleEndian(ico, static_cast<std::uint32_t>(png.size()), 4);
    putLittleEndian(ico, offset, 4);
    offset += static_cast<std::uint32_t>(png.size());
  }
  for (const auto& image : images) ico += image.second;
  return ico;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_icon <output.ico> <output.cpp>\n";
    return 2;
  }
  std::vector<std::pair<int, std::string>> images;
  for (int size : kSizes) images.emplace_back(size, encodePng(size, draw(size)));
  std::string ico = packIcon(images);

  std::ofstream(argv[1], std::ios::binary) << ico;
  std::ofstream out(argv[2], std::ios::binary);
  out << "// Generated by make_icon; do not edit.\n#include \"install/icon.hpp\"\n\nnamespace kavora::install {\n\n"
      << "std::string_view iconFile() {\n  static constexpr char kBytes[] =\n";
  kavora::tools::writeLiteral(out, ico);
  out << ";\n  return {kBytes, " << ico.size() << "};\n}\n\n}  // namespace kavora::install\n";
  return out ? 0 : 1;
}
