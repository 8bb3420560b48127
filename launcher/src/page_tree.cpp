/*
 * Looks up files of the page tree compiled into the launcher, and picks a content type for each
 * file from its name's ending.
 */
#include "page_tree.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace kavora {

std::optional<std::string_view> findFile(std::span<const EmbeddedFile> tree, std::string_view path) {
  // This is a linear scan that needs an exact, case-sensitive path match, and the first matching
  // entry wins.
  auto found = std::find_if(tree.begin(), tree.end(), [&](const EmbeddedFile& file) { return file.path == path; });
  if (found == tree.end()) return std::nullopt;
  return found->bytes;
}

std::string contentTypeFor(std::string_view path) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kTypes{{
      {".html", "text/html; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".woff2", "font/woff2"},
      {".ttf", "font/ttf"},
      {".png", "image/png"},
      {".json", "application/json"},
      {".svg", "image/svg+xml"},
  }};
  for (const auto& [extension, type] : kTypes) {
    // The suffix test is case-sensitive, so "a.HTML" matches nothing and is served as
    // application/octet-stream.
    if (path.size() >= extension.size() && path.substr(path.size() - extension.size()) == extension) {
      return std::string(type);
    }
  }
  return "application/octet-stream";
}

}  // namespace kavora
