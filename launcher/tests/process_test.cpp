// These start the real launcher binary on the fixed port, with its folders in a temporary folder.

#include "support/http_client.hpp"
#include "support/launcher_process.hpp"
#include "support/running_launcher.hpp"
#include "support/temp_folder.hpp"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace kavora::test {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

const Headers kHost = {{"Host", "127.0.0.1:47321"}};

// A stand-in browser: records its arguments, one per line, and exits.
void writeFakeBrowser(const fs::path& folder, const std::string& name, const fs::path& log) {
  // The script appends each argument it receives as its own line to the log, so a test can search
  // the log for one whole argument followed by a newline.
  writeScript(folder / name, "for a in \"$@\"; do echo \"$a\"; done >> '" + log.string() + "'\n");
}

// Each listed page file must answer 200 with its exact Content-Type, Cache-Control no-store and a
// non-empty body; the path is streamed into every failure message so the failing case is named.
TEST_F(RunningLauncher, ServesEveryFileOfThePageTree) {
  struct Case {
    const char* path;
    const char* type;
  };
  for (const Case& c : {Case{"/", "text/html; charset=utf-8"}, Case{"/icon.png", "image/png"},
                        Case{"/fonts/fonts.css", "text/css; charset=utf-8"},
                        Case{"/fonts/bricolage-grotesque-latin-800-normal.woff2", "font/woff2"},
                        Case{"/lib/chart.umd.js", "text/javascript; charset=utf-8"},
                        Case{"/lib/jspdf.umd.min.js", "text/javascript; charset=utf-8"},
                        Case{"/lib/jspdf.plugin.autotable.min.js", "text/javascript; charset=utf-8"},
                        Case{"/lib/xlsx.full.min.js", "text/javascript; charset=utf-8"}}) {
    HttpReply reply = send("GET", c.path, kHost);
    EXPECT_EQ(reply.status, 200) << c.path;
    EXPECT_EQ(reply.header("Content-Type"), c.type) << c.path;
    EXPECT_EQ(reply.header("Cache-Control"), "no-store") << c.path;
    EXPECT_FALSE(reply.body.empty()) << c.path;
  }
  // A non-empty body alone would not show that the right file came back, so this one must also
  // contain the text XLSX.
  EXPECT_NE(send("GET", "/lib/xlsx.full.min.js", kHost).body.find("XLSX"), std::string::npos);
  EXPECT_EQ(send("GET", "/nothing-here.js", kHost).status, 404);
  // The state route matches only its exact path, so a trailing slash falls through to a plain 404.
  EXPECT_EQ(send("GET", "/api/state/", kHost).status, 404);
  EXPECT_EQ(send("GET", "/", {{"Host", "localhost:47321"}}).status, 403);
  EXPECT_EQ(send("GET", "/", {{"Host", "127.0.0.1"}}).status, 403);
}

// The launcher must have finished writing the exact address line to its error stream, which the
// fixture keeps in the temporary folder, so the test waits for the file instead of reading it
// once.
TEST_F(RunningLauncher, AnnouncesTheAddressOnStandardError) {
  // The port accepts connections a moment before the line is written.
  EXPECT_EQ(waitForFile(temp.path() / "launcher-stderr.txt"), "Dovrel Kavora is serving http://127.0.0.1:47321/\n");
}

// Covers the whole round trip: before any save the state route answers 204, a posted document with
// non-ASCII bytes lands unchanged in books.json and in exactly one backup, and a later GET returns
// the same bytes.
TEST_F(RunningLauncher, SavedDocumentReachesBooksAndTodaysBackupByteForByte) {
  std::string cookie = pageCookie();
  ASSERT_FALSE(cookie.empty());
  Headers headers = pageHeaders(cookie);
  EXPECT_EQ(send("GET", "/api/state", headers).status, 204);

  std::string document = "{\"v\":1,\"projects\":[{\"name\":\"House 14, Jinnah Town \xd8\xa7\"}],\"rev\":3}";
  Headers post = headers;
  post.emplace_back("Content-Type", "application/json");
  ASSERT_EQ(send("POST", "/api/state", post, document).status, 204);

  EXPECT_EQ(readFile(launcher->dataFolder() / "books.json"), document);
  int backups = 0;
  for (const auto& entry : fs::directory_iterator(launcher->dataFolder() / "backups")) {
    EXPECT_EQ(readFile(entry.path()), document);
    ++backups;
  }
  EXPECT_EQ(backups, 1);
  HttpReply got = send("GET", "/api/state", headers);
  EXPECT_EQ(got.status, 200);
  EXPECT_EQ(got.header("Content-Type"), "application/json");
  EXPECT_EQ(got.body, document);
  // HEAD is not treated as GET on the state route, while the ping route needs only the Host header
  // and no cookie.
  EXPECT_EQ(send("HEAD", "/api/state", headers).status, 405);
  EXPECT_EQ(send("POST", "/api/ping", kHost).status, 204);
}

// The cookie is fetched first so the key file exists and can later be compared with it; requests
// without it read nothing and store nothing.
TEST_F(RunningLauncher, StateRouteRefusesRequestsWithoutTheSecret) {
  std::string cookie = pageCookie();
  Headers noCookie = {{"Host", "127.0.0.1:47321"}, {"Content-Type", "application/json"}};
  EXPECT_EQ(send("GET", "/api/state", noCookie).status, 403);
  EXPECT_EQ(send("POST", "/api/state", noCookie, "{\"stolen\":true}").status, 403);
  EXPECT_FALSE(fs::exists(launcher->dataFolder() / "books.json"));

  fs::path keyFile = launcher->dataFolder() / "launcher.key";
  // Only the owner may read or write the key, mode 0600, and the cookie value is the file's
  // content after kavora_key=.
  EXPECT_EQ(fs::status(keyFile).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ("kavora_key=" + readFile(keyFile), cookie) << "the secret is kept, so old windows keep saving";
}

// A raw socket is used so the head can declare 52,428,801 bytes while only a few are sent; the
// launcher must answer 413 and close without waiting for the rest.
TEST_F(RunningLauncher, DeclaredOversizeBodyIsRefusedUnread) {
  namespace asio = boost::asio;
  asio::io_context context;
  asio::ip::tcp::socket socket{context};
  socket.connect({asio::ip::make_address("127.0.0.1"), 47321});
  std::string cookie = pageCookie();
  std::string head = "POST /api/state HTTP/1.1\r\nHost: 127.0.0.1:47321\r\nContent-Type: application/json\r\n"
                     "Cookie: " + cookie + "\r\nContent-Length: 52428801\r\n\r\n{\"partial\":";
  asio::write(socket, asio::buffer(head));
  std::string answer;
  boost::system::error_code error;
  char chunk[512];
  // Reads until the launcher closes the connection or another error ends the read; a final
  // zero-byte read appends nothing.
  while (!error) {
    std::size_t n = socket.read_some(asio::buffer(chunk), error);
    answer.append(chunk, n);
  }
  // rfind with position 0 only matches at the start, so this checks that the reply begins with the
  // 413 status line.
  EXPECT_EQ(answer.rfind("HTTP/1.1 413", 0), 0u) << answer;
  EXPECT_NE(answer.find("too large"), std::string::npos);
  EXPECT_FALSE(fs::exists(launcher->dataFolder() / "books.json"));
}

// With chunked transfer there is no length to judge in advance, so the launcher has to count bytes
// as they arrive; 52,428,800 filler bytes plus the ten bytes around them must still be refused.
TEST_F(RunningLauncher, StreamedOversizeBodyIsRefusedAndNothingStored) {
  std::string cookie = pageCookie();
  Headers headers = pageHeaders(cookie);
  headers.emplace_back("Content-Type", "application/json");
  headers.emplace_back("Transfer-Encoding", "chunked");
  std::string body = "{\"big\":\"" + std::string(52'428'800, 'x') + "\"}";
  HttpReply reply = send("POST", "/api/state", headers, body);
  EXPECT_EQ(reply.status, 413);
  EXPECT_FALSE(fs::exists(launcher->dataFolder() / "books.json"));
}

// The first launcher opens its window through the fake chromium and saves a document; a second
// start must only open a window on the first one, exit 0 and leave books.json untouched.
TEST(SecondInstance, OpensAWindowOnTheRunningOneAndLeavesItsFilesAlone) {
  // Waits for the fixed port to come free, since an earlier test's launcher may still be holding
  // it.
  ASSERT_TRUE(portFreeWithin(2s));
  TempFolder temp;
  fs::path bin = temp.path() / "bin";
  fs::path log = temp.path() / "browser-args.txt";
  writeFakeBrowser(bin, "chromium", log);

  LauncherProcess first(temp.path(), bin.string());
  ASSERT_TRUE(first.waitUntilServing());
  std::string firstArgs = waitForFile(log);
  EXPECT_NE(firstArgs.find("--app=http://127.0.0.1:47321/\n"), std::string::npos) << firstArgs;
  EXPECT_NE(firstArgs.find("--user-data-dir=" + (first.dataFolder() / "window").string() + "\n"), std::string::npos);

  std::string cookie = pageCookie();
  Headers post = pageHeaders(cookie);
  post.emplace_back("Content-Type", "application/json");
  ASSERT_EQ(send("POST", "/api/state", post, "{\"first\":\"instance\"}").status, 204);
  auto booksBefore = fs::last_write_time(first.dataFolder() / "books.json");
  // The log is removed so the next wait sees only the arguments from the second start.
  fs::remove(log);

  LauncherProcess second(temp.path(), bin.string());
  EXPECT_EQ(second.waitForExit(10s), 0);
  EXPECT_NE(waitForFile(log).find("--app=http://127.0.0.1:47321/"), std::string::npos);
  EXPECT_EQ(fs::last_write_time(first.dataFolder() / "books.json"), booksBefore);
  EXPECT_EQ(readFile(first.dataFolder() / "books.json"), "{\"first\":\"instance\"}");
  EXPECT_EQ(send("GET", "/api/ping", kHost).status, 204) << "the first instance still serves";
}

// With no chromium in the folder, the fake xdg-open must get the address as its only argument.
TEST(DefaultBrowser, IsUsedWhenNoAppBrowserIsFound) {
  ASSERT_TRUE(portFreeWithin(2s));
  TempFolder temp;
  fs::path bin = temp.path() / "bin";
  fs::path log = temp.path() / "xdg-open-args.txt";
  writeFakeBrowser(bin, "xdg-open", log);
  LauncherProcess launcher(temp.path(), bin.string());
  ASSERT_TRUE(launcher.waitUntilServing());
  EXPECT_EQ(waitForFile(log), "http://127.0.0.1:47321/\n");
}

// Nothing sends a request, so the launcher must still run after 70 s and have exited with status 0
// within the next 25 s, after which the port no longer answers.
TEST(IdleExit, EndsAfterMoreThanSeventyFiveSilentSeconds) {
  ASSERT_TRUE(portFreeWithin(2s));
  TempFolder temp;
  LauncherProcess launcher(temp.path());
  ASSERT_TRUE(launcher.waitUntilServing());
  // The readiness probe above only connected; it sent no request, so the clock stands at start.
  EXPECT_FALSE(launcher.waitForExit(70s).has_value()) << "still serving well inside the idle limit";
  EXPECT_EQ(launcher.waitForExit(25s), 0) << "gone by the first tick past 75 s";
  EXPECT_FALSE(portAnswers());
}

}  // namespace
}  // namespace kavora::test
