/*
 * Runs the state handler in-process against a temporary data folder, with a date function that
 * reads the fixture's today member so a test can move the calendar between saves. The post helpers
 * wrap a string or a body object in a Request and pass the handler only a pointer to that body,
 * while call sends a bodyless request with any method. The cases pin which uploads are stored,
 * which are refused and with what status, that failed or cut uploads leave the books, today's
 * backup and no temporary file behind, that files are owner-only, and that backups keep one file
 * per day and at most thirty. Concurrent saves must each land whole.
 */
#include "backups.hpp"
#include "state_handler.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace kavora {
namespace {
namespace fs = std::filesystem;
using test::readFile;

// Members are built in declaration order, so the temporary folder exists before the data folders
// point into it, and both exist before the handler is made.
class StateHandlerTest : public ::testing::Test {
 protected:
  test::TempFolder temp;
  test::ScopedUserFolders folders{temp.path()};
  std::string today = "2026-12-16";
  // The lambda captures this and reads today at each call, so a change to today before a post
  // changes which backup file is written.
  Handler handler = stateHandler([this] { return today; });

  fs::path books() const { return folders.dataFolder() / "books.json"; }
  fs::path backup(const std::string& day) const { return folders.dataFolder() / "backups" / ("books-" + day + ".json"); }

  Response post(const std::string& body, std::optional<std::string> type = "application/json") {
    TextBody text(body);
    return post(text, std::move(type));
  }

  // request.body holds only the address of body, so body has to outlive the handler call; a
  // nullopt type sends no Content-Type at all.
  Response post(RequestBody& body, std::optional<std::string> type = "application/json") {
    Request request;
    request.method = "POST";
    request.target = "/api/state";
    request.contentType = std::move(type);
    request.body = &body;
    return handler(request);
  }

  // What a save leaves behind only while it runs.
  std::vector<std::string> temporaryFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folders.dataFolder())) {
      if (entry.path().extension() == ".tmp") names.push_back(entry.path().filename().string());
    }
    return names;
  }

  Response call(const std::string& method) {
    Request request;
    request.method = method;
    request.target = "/api/state";
    return handler(request);
  }

  // Directory order is unspecified, so names are sorted; date names then run oldest first.
  std::vector<std::string> backupNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folders.dataFolder() / "backups")) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

struct PostCase {
  const char* name;
  std::optional<std::string> contentType;
  std::string body;
  int status;
};

class StatePostTest : public StateHandlerTest, public ::testing::WithParamInterface<PostCase> {};

// An accepted body must come back with an empty reply and be stored unchanged in books.json and
// today's backup; a refused one gets "bad request\n" and leaves both the books file and the
// backups folder empty.
TEST_P(StatePostTest, StoresOnlyJsonDocumentsAsSent) {
  const PostCase& c = GetParam();
  Response response = post(c.body, c.contentType);
  EXPECT_EQ(response.status, c.status);
  if (c.status == 204) {
    EXPECT_TRUE(response.body.empty());
    EXPECT_EQ(readFile(books()), c.body);
    EXPECT_EQ(readFile(backup(today)), c.body);
  } else {
    EXPECT_EQ(response.body, "bad request\n");
    EXPECT_FALSE(fs::exists(books()));
    EXPECT_TRUE(fs::is_empty(folders.dataFolder() / "backups"));
  }
}

const std::string kDocument = R"({"v":1,"projects":[]})";

// The cases fix the rules: the type is matched case-sensitively and may carry parameters, and the
// body must start with { at its first byte and hold at least ten bytes. It is not parsed, since
// "{123456789" (ten bytes) passes while "{12345678" (nine) and "{}" fail, and a leading space,
// byte order mark or array is refused.
INSTANTIATE_TEST_SUITE_P(
    Bodies, StatePostTest,
    ::testing::Values(PostCase{"json", "application/json", kDocument, 204},
                      PostCase{"json_with_charset", "application/json; charset=utf-8", kDocument, 204},
                      PostCase{"ten_bytes", "application/json", "{123456789", 204},
                      PostCase{"non_ascii_kept", "application/json", "{\"n\":\"\xd8\xb3\xd9\x8a\"}", 204},
                      PostCase{"capital_type", "APPLICATION/JSON", kDocument, 400},
                      PostCase{"plain_text", "text/plain", kDocument, 400},
                      PostCase{"no_type", std::nullopt, kDocument, 400},
                      PostCase{"too_short", "application/json", "{}", 400},
                      PostCase{"nine_bytes", "application/json", "{12345678", 400},
                      PostCase{"leading_space", "application/json", " " + kDocument, 400},
                      PostCase{"byte_order_mark", "application/json", "\xEF\xBB\xBF" + kDocument, 400},
                      PostCase{"array", "application/json", "[1,2,3,4,5,6,7]", 400}),
    [](const auto& info) { return std::string(info.param.name); });

// The trailing newline and the escape sequence must come back untouched, which shows the stored
// bytes are returned as they were sent.
TEST_F(StateHandlerTest, GetGivesBackExactlyWhatWasSaved) {
  EXPECT_EQ(call("GET").status, 204) << "nothing saved yet";
  EXPECT_TRUE(call("GET").body.empty());

  std::string document = "{\"v\":1,\"projects\":[{\"name\":\"House \\u00e9\"}]}\n";
  ASSERT_EQ(post(document).status, 204);
  Response got = call("GET");
  EXPECT_EQ(got.status, 200);
  EXPECT_EQ(got.header("Content-Type"), "application/json");
  EXPECT_EQ(got.body, document);
}

// An empty books file is not the same as a missing one: it answers 200 with an empty body, not
// 204.
TEST_F(StateHandlerTest, EmptyBooksFileGivesAnEmptyDocument) {
  test::writeFile(books(), "");
  Response got = call("GET");
  EXPECT_EQ(got.status, 200);
  EXPECT_TRUE(got.body.empty());
}

// Method names are compared exactly, so lowercase get is refused like HEAD; the backups folder
// must exist even though nothing was saved.
TEST_F(StateHandlerTest, OtherMethodsAreRefusedButTheFoldersExist) {
  for (const char* method : {"HEAD", "PUT", "DELETE", "OPTIONS", "get"}) {
    Response response = call(method);
    EXPECT_EQ(response.status, 405) << method;
    EXPECT_EQ(response.body, "method\n");
  }
  EXPECT_TRUE(fs::is_directory(folders.dataFolder() / "backups"));
}

// Whatever arrived before the body failed, too large always wins and gives 413, even after a wrong
// first byte, while an unreadable body gives 400; in every case the earlier save survives whole
// and no temporary file remains.
TEST_F(StateHandlerTest, RefusedOrBrokenUploadLeavesTheBooksAndNoTemporaryFile) {
  ASSERT_EQ(post(kDocument).status, 204);
  struct Case {
    const char* name;
    std::string arrived;  // what came before the body ended
    BodyState end;
    int status;
  };
  for (const Case& c : {Case{"declared_too_large", "", BodyState::tooLarge, 413},
                        Case{"too_large_while_arriving", "{\"cut\":" + std::string(200'000, 'x'), BodyState::tooLarge, 413},
                        Case{"too_large_with_wrong_start", " {\"cut\":", BodyState::tooLarge, 413},
                        Case{"connection_broke", "{\"cut\":" + std::string(200'000, 'x'), BodyState::unreadable, 400},
                        Case{"broke_before_a_byte", "", BodyState::unreadable, 400}}) {
    TextBody body(c.arrived, c.end);
    Response response = post(body);
    EXPECT_EQ(response.status, c.status) << c.name;
    EXPECT_EQ(readFile(books()), kDocument) << c.name;
    EXPECT_EQ(readFile(backup(today)), kDocument) << c.name;
    EXPECT_EQ(temporaryFiles(), std::vector<std::string>{}) << c.name;
  }
}

// The document is over 10,000 bytes, so even 4,096-byte pieces arrive in several reads; each size
// must store the same whole bytes, and each round overwrites today's single backup.
TEST_F(StateHandlerTest, BodyArrivingInSmallPiecesIsStoredWhole) {
  std::string document = "{\"v\":1,\"n\":\"" + std::string(10'000, 'q') + "\u00e9\"}";
  for (std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{4096}}) {
    TextBody body(document, BodyState::complete, piece);
    ASSERT_EQ(post(body).status, 204) << piece;
    EXPECT_EQ(readFile(books()), document) << piece;
    EXPECT_EQ(readFile(backup(today)), document) << piece;
  }
  EXPECT_EQ(temporaryFiles(), std::vector<std::string>{});
}

// A folder holding a file cannot be replaced by a file, so the move onto books.json fails; the
// reply is 500 and today's backup keeps the earlier document because the backup is written only
// after the move succeeds.
TEST_F(StateHandlerTest, FailedMoveOverTheBooksAnswers500AndLeavesNoTemporaryFile) {
  ASSERT_EQ(post(kDocument).status, 204);
  fs::remove(books());
  test::writeFile(books() / "in-the-way", "x");  // a folder with something in it cannot be replaced by a file
  Response response = post("{\"newer\":true}");
  EXPECT_EQ(response.status, 500);
  EXPECT_FALSE(response.body.empty());
  EXPECT_TRUE(fs::is_directory(books()));
  EXPECT_EQ(readFile(backup(today)), kDocument) << "the backup follows only a save that landed";
  EXPECT_EQ(temporaryFiles(), std::vector<std::string>{});
}

// Books and backups are mode 0600 and the data folder is 0700.
TEST_F(StateHandlerTest, BooksAndBackupsAreReadableByTheUserAlone) {
  ASSERT_EQ(post(kDocument).status, 204);
  const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
  EXPECT_EQ(fs::status(books()).permissions() & fs::perms::all, ownerOnly);
  EXPECT_EQ(fs::status(backup(today)).permissions() & fs::perms::all, ownerOnly);
  EXPECT_EQ(fs::status(folders.dataFolder()).permissions() & fs::perms::all, fs::perms::owner_all);
}

// Only temporary files named after books.json or a backup are removed, in the data folder and in
// backups; other .tmp files in both places and the finished saves stay.
TEST_F(StateHandlerTest, UnfinishedSavesAreRemovedAtStartAndNothingElse) {
  ASSERT_EQ(post(kDocument).status, 204);
  fs::path data = folders.dataFolder();
  for (const char* leftover : {"books.json.0123abcd.tmp", "books.json.tmp", "backups/books-2026-12-16.json.tmp"}) {
    test::writeFile(data / leftover, "{\"cut");
  }
  for (const char* kept : {"notes.tmp", "backups/notes.tmp"}) test::writeFile(data / kept, "mine");
  removeUnfinishedSaves(data.string());
  EXPECT_EQ(temporaryFiles(), (std::vector<std::string>{"notes.tmp", "notes.tmp"}));
  EXPECT_EQ(readFile(books()), kDocument);
  EXPECT_EQ(readFile(backup(today)), kDocument);
}

// Thirty-one daily saves leave thirty backups, and the oldest, day one, is the one removed.
TEST_F(StateHandlerTest, ThirtyOneDaysOfSavesKeepTheNewestThirty) {
  for (int day = 1; day <= 31; ++day) {
    today = "2026-01-" + std::string(day < 10 ? "0" : "") + std::to_string(day);
    ASSERT_EQ(post("{\"day\":\"" + std::to_string(day) + "\"}").status, 204);
  }
  std::vector<std::string> names = backupNames();
  ASSERT_EQ(names.size(), 30u);
  EXPECT_EQ(names.front(), "books-2026-01-02.json");
  EXPECT_EQ(names.back(), "books-2026-01-31.json");
}

TEST_F(StateHandlerTest, SeveralSavesOnOneDayLeaveOneFileWithTheLast) {
  for (const char* body : {"{\"save\":1}", "{\"save\":2}", "{\"save\":3}"}) ASSERT_EQ(post(body).status, 204);
  EXPECT_EQ(backupNames(), std::vector<std::string>{"books-2026-12-16.json"});
  EXPECT_EQ(readFile(backup(today)), "{\"save\":3}");
}

// The manual file matches the backup pattern, so thirty dated saves make thirty-one matches and
// the name that sorts first goes; notes.txt does not match, stays, and brings the count to
// thirty-one names.
TEST_F(StateHandlerTest, AnyFileMatchingTheBackupPatternTakesPartInPruning) {
  // "books-0-manual.json" sorts before every date, so it is the first to go.
  test::writeFile(folders.dataFolder() / "backups" / "books-0-manual.json", "{}");
  test::writeFile(folders.dataFolder() / "backups" / "notes.txt", "kept");
  for (int day = 1; day <= 30; ++day) {
    today = "2026-03-" + std::string(day < 10 ? "0" : "") + std::to_string(day);
    ASSERT_EQ(post("{\"day\":\"" + std::to_string(day) + "\"}").status, 204);
  }
  std::vector<std::string> names = backupNames();
  EXPECT_EQ(names.size(), 31u);  // thirty backups and the unrelated file
  EXPECT_EQ(std::count(names.begin(), names.end(), "books-0-manual.json"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "notes.txt"), 1);
}

// The name must start with books- and end with .json, with any middle, even an empty one; case
// matters, and a trailing .tmp does not match.
TEST(BackupName, MatchesTheBooksPattern) {
  EXPECT_TRUE(isBackupName("books-2026-01-01.json"));
  EXPECT_TRUE(isBackupName("books-.json"));
  EXPECT_FALSE(isBackupName("books.json"));
  EXPECT_FALSE(isBackupName("books-2026-01-01.json.tmp"));
  EXPECT_FALSE(isBackupName("Books-2026-01-01.json"));
}

// Two threads post 4,000,010-byte bodies through the same handler at once; after each of five
// rounds both books.json and today's backup must equal one body whole, never a mix of the two.
TEST_F(StateHandlerTest, ConcurrentSavesNeverMixTheirBodies) {
  const std::string first = "{\"who\":\"" + std::string(4'000'000, 'a') + "\"}";
  const std::string second = "{\"who\":\"" + std::string(4'000'000, 'b') + "\"}";
  for (int round = 0; round < 5; ++round) {
    std::thread one([&] { EXPECT_EQ(post(first).status, 204); });
    std::thread two([&] { EXPECT_EQ(post(second).status, 204); });
    one.join();
    two.join();
    std::string stored = readFile(books());
    EXPECT_TRUE(stored == first || stored == second) << "round " << round;
    std::string daily = readFile(backup(today));
    EXPECT_TRUE(daily == first || daily == second) << "round " << round;
  }
}

}  // namespace
}  // namespace kavora
