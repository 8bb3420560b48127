/*
 * Serves embedded page files by a path taken from the request target: the query is dropped,
 * percent escapes are decoded, and a trailing slash maps to index.html before the tree lookup.
 * Every answer is marked no-store, and index.html also sets the secret cookie when a secret is
 * given.
 */
#include "static_handler.hpp"

#include "constants.hpp"

namespace kavora {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> percentDecoded(const std::string& text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded.push_back(text[i]);
      continue;
    }
    // A '%' needs two characters after it, so "%4" at the end rejects the whole target.
    if (i + 2 >= text.size()) return std::nullopt;
    int high = hexValue(text[i + 1]), low = hexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    // "%41" gives 4*16+1 = 65, the byte 'A'.
    decoded.push_back(static_cast<char>(high * 16 + low));
    i += 2;
  }
  return decoded;
}

std::string cookieFor(const std::string& secret) {
  return std::string(kSecretCookie) + "=" + secret + "; Path=/; HttpOnly; SameSite=Strict";
}

}  // namespace

std::string treePathFor(const std::string& target) {
  std::string path = target.substr(0, target.find('?'));
  auto decoded = percentDecoded(path);
  if (!decoded || decoded->empty() || decoded->front() != '/') return {};
  std::string relative = decoded->substr(1);
  // The target "/" leaves an empty relative path, which becomes "index.html". "/docs/" becomes
  // "docs/index.html".
  if (relative.empty() || relative.back() == '/') relative += "index.html";
  return relative;
}

Handler staticHandler(std::span<const EmbeddedFile> tree, std::optional<std::string> secret) {
  return [tree, secret = std::move(secret)](const Request& request) {
    std::string path = treePathFor(request.target);
    auto bytes = path.empty() ? std::nullopt : findFile(tree, path);
    // Even the 404 gets the no-store header, because it is set before the early return.
    Response response = bytes ? Response{} : textResponse(404, "404 page not found");
    response.setHeader("Cache-Control", "no-store");
    if (!bytes) return response;
    response.status = 200;
    response.setHeader("Content-Type", contentTypeFor(path));
    if (secret && path == "index.html") response.setHeader("Set-Cookie", cookieFor(*secret));
    response.body = std::string(*bytes);
    return response;
  };
}

}  // namespace kavora
