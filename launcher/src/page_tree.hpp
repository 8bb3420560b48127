#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kavora {

struct EmbeddedFile {
  std::string_view path;  // relative to the tree's root, with "/" separators
  std::string_view bytes;
};

// The page tree compiled into the launcher at build time (generated source).
std::span<const EmbeddedFile> embeddedPageTree();

std::optional<std::string_view> findFile(std::span<const EmbeddedFile> tree, std::string_view path);

// The content type served for a file, chosen by its extension.
std::string contentTypeFor(std::string_view path);

}  // namespace kavora
