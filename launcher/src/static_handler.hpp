#pragma once

#include "http_types.hpp"
#include "page_tree.hpp"

#include <optional>
#include <span>
#include <string>

namespace kavora {

// Serves the page tree. The answer for the page itself also hands the browser the state
// route's secret as an HttpOnly cookie.
Handler staticHandler(std::span<const EmbeddedFile> tree, std::optional<std::string> secret);

// The tree path a request target names: the query dropped, "%XX" decoded, "index.html"
// for a folder. Empty when the target cannot name a file.
std::string treePathFor(const std::string& target);

}  // namespace kavora
