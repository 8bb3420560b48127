/*
 * Checks the static handler against a three-file tree built here. Each known path must answer 200
 * with its content type and no-store caching, and unknown or malformed targets must answer 404.
 * Only the page itself may set the secret cookie. The file also checks content types chosen by
 * extension, and that the embedded page tree holds exactly the eighteen files the page loads, with
 * binary bytes intact.
 */
#include "page_tree.hpp"
#include "static_handler.hpp"

#include <gtest/gtest.h>

#include <array>

namespace kavora {
namespace {

// A small tree with a nested path and a name holding a space, so folder lookup and
// percent-decoding are exercised without the real page files.
constexpr std::array<EmbeddedFile, 3> kTree{{
    {"index.html", "<!doctype html>page"},
    {"fonts/fonts.css", "@font-face{}"},
    {"lib/a b.js", "spaced"},
}};

Response get(const std::string& target, const std::string& method = "GET") {
  Request request;
  request.method = method;
  request.target = target;
  request.host = "127.0.0.1:47321";
  // A new handler is built for each request with the secret "abc", which the cookie test expects
  // back in Set-Cookie.
  return staticHandler(kTree, std::string("abc"))(request);
}

TEST(StaticHandler, ServesFilesWithTheirTypeAndNoStore) {
  struct Case {
    const char* target;
    const char* type;
    const char* body;
  };
  // "/" must map to index.html, a query string must be dropped before lookup, and "%20" must
  // decode to the space in "lib/a b.js".
  for (const Case& c : {Case{"/", "text/html; charset=utf-8", "<!doctype html>page"},
                        Case{"/index.html", "text/html; charset=utf-8", "<!doctype html>page"},
                        Case{"/fonts/fonts.css?v=2", "text/css; charset=utf-8", "@font-face{}"},
                        Case{"/lib/a%20b.js", "text/javascript; charset=utf-8", "spaced"}}) {
    Response response = get(c.target);
    EXPECT_EQ(response.status, 200) << c.target;
    EXPECT_EQ(response.header("Content-Type"), c.type) << c.target;
    EXPECT_EQ(response.header("Cache-Control"), "no-store") << c.target;
    EXPECT_EQ(response.body, c.body) << c.target;
  }
}

TEST(StaticHandler, UnknownPathsAnswer404WithNoStore) {
  // A folder name with or without its slash, a parent-folder step, a bad percent escape and a
  // target with no leading slash must all miss the tree.
  for (const char* target : {"/missing.js", "/fonts", "/fonts/", "/api/state/", "/../index.html", "/%zz", "x"}) {
    Response response = get(target);
    EXPECT_EQ(response.status, 404) << target;
    EXPECT_EQ(response.header("Cache-Control"), "no-store") << target;
  }
}

TEST(StaticHandler, OnlyThePageHandsOutTheSecretCookie) {
  // Only "/" carries the cookie; a served asset and a 404 answer both lack it.
  auto cookie = get("/").header("Set-Cookie");
  ASSERT_TRUE(cookie.has_value());
  EXPECT_EQ(*cookie, "kavora_key=abc; Path=/; HttpOnly; SameSite=Strict");
  EXPECT_FALSE(get("/fonts/fonts.css").header("Set-Cookie").has_value());
  EXPECT_FALSE(get("/nothing").header("Set-Cookie").has_value());
}

TEST(ContentType, ChosenByExtension) {
  EXPECT_EQ(contentTypeFor("a.woff2"), "font/woff2");
  EXPECT_EQ(contentTypeFor("lib/noto-naskh-arabic.ttf"), "font/ttf");
  EXPECT_EQ(contentTypeFor("icon.png"), "image/png");
  EXPECT_EQ(contentTypeFor("lib/x.min.js"), "text/javascript; charset=utf-8");
  EXPECT_EQ(contentTypeFor("README"), "application/octet-stream");
}

TEST(EmbeddedPageTree, HoldsEveryFileThePageLoads) {
  for (const char* path : {"index.html", "icon.png", "fonts/fonts.css", "fonts/figtree-latin-400-normal.woff2",
                           "fonts/figtree-latin-500-normal.woff2", "fonts/figtree-latin-600-normal.woff2",
                           "fonts/figtree-latin-700-normal.woff2", "fonts/bricolage-grotesque-latin-500-normal.woff2",
                           "fonts/bricolage-grotesque-latin-700-normal.woff2",
                           "fonts/bricolage-grotesque-latin-800-normal.woff2",
                           "fonts/spline-sans-mono-latin-400-normal.woff2",
                           "fonts/spline-sans-mono-latin-500-normal.woff2",
                           "fonts/spline-sans-mono-latin-600-normal.woff2", "lib/chart.umd.js", "lib/jspdf.umd.min.js",
                           "lib/jspdf.plugin.autotable.min.js", "lib/xlsx.full.min.js", "lib/noto-naskh-arabic.ttf"}) {
    auto bytes = findFile(embeddedPageTree(), path);
    ASSERT_TRUE(bytes.has_value()) << path;
    EXPECT_FALSE(bytes->empty()) << path;
  }
  // The count pins the tree to the listed files, so any extra entry fails here even though every
  // lookup above succeeds.
  EXPECT_EQ(embeddedPageTree().size(), 18u) << "the tree holds exactly the page's files";
  auto icon = findFile(embeddedPageTree(), "icon.png");
  // The first eight bytes are the PNG signature; matching them shows that non-text bytes such as
  // 0x89 and 0x1a come through the embedding unchanged.
  EXPECT_EQ(icon->substr(0, 8), std::string_view("\x89PNG\r\n\x1a\n", 8)) << "binary bytes survive embedding";
}

}  // namespace
}  // namespace kavora
