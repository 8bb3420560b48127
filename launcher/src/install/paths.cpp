/*
 * Normalises and compares file paths purely as text, in Windows or POSIX style. rootLength finds
 * the part a path cannot climb above, elementsOf splits the rest, and cleanPath rebuilds it.
 * comparable adds case folding for Windows, and samePath, isWithin and isRemovableInstallFolder
 * all compare through it, so every check sees the same normal form.
 */
#include "install/paths.hpp"

#include "install/utf8.hpp"

#include <cstdint>
#include <vector>

namespace kavora::install {
namespace {

// Windows style accepts both separators; POSIX treats a backslash as an ordinary character.
bool isSeparator(char c, PathStyle style) { return c == '/' || (style == PathStyle::Windows && c == '\\'); }

char separatorOf(PathStyle style) { return style == PathStyle::Windows ? '\\' : '/'; }

bool isDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The part of a path that ".." can never climb above: "C:\", "C:", "\\", "\" or "/".
std::size_t rootLength(std::string_view path, PathStyle style) {
  // POSIX has one root, the leading slash; "//x" takes only its first slash as root and cleans to
  // "/x".
  if (style == PathStyle::Posix) return !path.empty() && path[0] == '/' ? 1 : 0;
  // Checked before the drive form: "\\server\share" and "//server" give 2, "C:\x" gives 3, "C:x"
  // gives 2 and "\x" gives 1.
  if (path.size() >= 2 && isSeparator(path[0], style) && isSeparator(path[1], style)) return 2;
  if (path.size() >= 2 && isDriveLetter(path[0]) && path[1] == ':') {
    return path.size() >= 3 && isSeparator(path[2], style) ? 3 : 2;
  }
  return !path.empty() && isSeparator(path[0], style) ? 1 : 0;
}

// Maps a code point to its lower-case partner by ranges: whole blocks shift by a fixed offset, and
// where capitals and small letters alternate, evenUpper or oddUpper adds one to the capital, so
// 0x100 gives 0x101 while 0x101 stays, and 0x139 gives 0x13A. Anything outside the listed ranges
// comes back unchanged.
std::uint32_t foldCodePoint(std::uint32_t c) {
  auto inRange = [c](std::uint32_t low, std::uint32_t high) { return c >= low && c <= high; };
  auto evenUpper = [c] { return (c % 2 == 0) ? c + 1 : c; };
  auto oddUpper = [c] { return (c % 2 == 1) ? c + 1 : c; };
  if (inRange(0x41, 0x5A)) return c + 0x20;
  if (c == 0xB5) return 0x3BC;
  if (inRange(0xC0, 0xDE) && c != 0xD7) return c + 0x20;
  if (inRange(0x100, 0x12F) || inRange(0x132, 0x137) || inRange(0x14A, 0x177)) return evenUpper();
  if (inRange(0x139, 0x148) || inRange(0x179, 0x17E)) return oddUpper();
  if (c == 0x178) return 0xFF;
  if (c == 0x17F) return 0x73;
  if (c == 0x386) return 0x3AC;
  if (inRange(0x388, 0x38A)) return c + 37;
  if (c == 0x38C) return 0x3CC;
  if (inRange(0x38E, 0x38F)) return c + 63;
  if (inRange(0x391, 0x3A1) || inRange(0x3A3, 0x3AB)) return c + 32;
  if (c == 0x3C2) return 0x3C3;
  if (inRange(0x400, 0x40F)) return c + 80;
  if (inRange(0x410, 0x42F)) return c + 32;
  if (inRange(0x460, 0x481) || inRange(0x48A, 0x4BF) || inRange(0x4D0, 0x52F)) return evenUpper();
  if (c == 0x4C0) return 0x4CF;
  if (inRange(0x4C1, 0x4CE)) return oddUpper();
  if (inRange(0x531, 0x556)) return c + 48;
  if (inRange(0x1E00, 0x1E95) || inRange(0x1EA0, 0x1EFF)) return evenUpper();
  if (c == 0x1E9E) return 0xDF;
  if (inRange(0xFF21, 0xFF3A)) return c + 32;
  return c;
}

std::string comparable(std::string_view path, PathStyle style) {
  std::string cleaned = cleanPath(path, style);
  return style == PathStyle::Windows ? foldCase(cleaned) : cleaned;
}

// Repeated, leading and trailing separators yield no empty elements; the views point into path,
// which must outlive the result.
std::vector<std::string_view> elementsOf(std::string_view path, PathStyle style) {
  std::vector<std::string_view> elements;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || isSeparator(path[i], style)) {
      if (i > start) elements.push_back(path.substr(start, i - start));
      start = i + 1;
    }
  }
  return elements;
}

}  // namespace

std::string cleanPath(std::string_view path, PathStyle style) {
  const char separator = separatorOf(style);
  std::size_t rootEnd = rootLength(path, style);
  std::string root(path.substr(0, rootEnd));
  for (char& c : root) {
    if (isSeparator(c, style)) c = separator;
  }

  // Trace for Windows "C:/a/./b/../c/": root "C:/" became "C:\", elements a . b .. c leave a and
  // c, and the result is "C:\a\c".
  std::vector<std::string_view> kept;
  for (std::string_view element : elementsOf(path.substr(rootEnd), style)) {
    if (element == ".") continue;
    // ".." cancels the last kept name; leading ".." elements of a relative path stack up, so
    // "../x/.." gives ".." while "/.." gives "/".
    if (element == "..") {
      if (!kept.empty() && kept.back() != "..") kept.pop_back();
      else if (root.empty()) kept.push_back(element);  // A relative path may climb; a root may not.
      continue;
    }
    kept.push_back(element);
  }

  std::string cleaned = root;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (i > 0) cleaned.push_back(separator);
    cleaned.append(kept[i]);
  }
  // Empty input, or a relative path that cancels itself such as "a/..", becomes ".".
  return cleaned.empty() ? "." : cleaned;
}

std::string foldCase(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::uint32_t c = 0;
    std::size_t length = decodeUtf8(text, i, c);
    // A byte that does not start valid UTF-8 is copied unchanged, so malformed text still compares
    // byte for byte.
    if (length == 0) {
      folded.push_back(text[i++]);
      continue;
    }
    appendUtf8(folded, foldCodePoint(c));
    i += length;
  }
  return folded;
}

bool samePath(std::string_view a, std::string_view b, PathStyle style) {
  return comparable(a, style) == comparable(b, style);
}

bool isWithin(std::string_view inner, std::string_view outer, PathStyle style) {
  std::string in = comparable(inner, style);
  std::string out = comparable(outer, style);
  if (in == out) return true;
  // A string no longer than out, or one not starting with it, cannot lie below; equal strings
  // returned true above.
  if (in.size() <= out.size() || in.compare(0, out.size(), out) != 0) return false;
  // "C:\A" holds "C:\A\B" but not "C:\AB"; a root such as "C:\" already ends in a separator.
  return isSeparator(out.back(), style) || isSeparator(in[out.size()], style);
}

bool isAbsolutePath(std::string_view path, PathStyle style) {
  if (style == PathStyle::Posix) return !path.empty() && path[0] == '/';
  std::size_t root = rootLength(path, style);
  // Only a drive with a separator ("C:\") or a share prefix ("\\") counts; "C:x" and "\x" depend
  // on the current drive or folder.
  return root == 3 || (root == 2 && isSeparator(path[0], style));
}

bool isRemovableInstallFolder(std::string_view installFolder, std::string_view dataFolder, PathStyle style) {
  if (!isAbsolutePath(installFolder, style)) return false;
  std::string cleaned = cleanPath(installFolder, style);
  // Elements are taken below the root, so a drive or share prefix never counts as a folder name.
  std::string_view belowRoot = std::string_view(cleaned).substr(rootLength(cleaned, style));
  std::vector<std::string_view> elements = elementsOf(belowRoot, style);
  // "C:\x\Programs\DovrelKavora" passes these tests, while "C:\Programs" fails for having a single
  // element; on Windows the names match without regard to case.
  if (elements.size() < 2) return false;
  if (!samePath(elements[elements.size() - 2], "Programs", style)) return false;
  if (!samePath(elements.back(), "DovrelKavora", style)) return false;
  // Nesting is rejected both ways, since deleting either folder would then touch files of the
  // other.
  return !isWithin(installFolder, dataFolder, style) && !isWithin(dataFolder, installFolder, style);
}

}  // namespace kavora::install
