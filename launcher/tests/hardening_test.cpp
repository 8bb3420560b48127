// The launcher under the faults a hostile or careless local client, a full disk or a crash
// bring: each test drives the real binary on the fixed port, bounded in time.

#include "platform/platform.hpp"
#include "support/http_client.hpp"
#include "support/launcher_process.hpp"
#include "support/running_launcher.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace kavora::test {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string kHostLine = "Host: 127.0.0.1:47321\r\n";
// Connection: close asks the launcher to end the connection after its answer, so each ping uses
// its own connection.
const std::string kPing = "GET /api/ping HTTP/1.1\r\n" + kHostLine + "Connection: close\r\n\r\n";

// Skips rather than fails the test when the effective uid is not 0; the macro ends in GTEST_SKIP,
// so it must stand as a statement at the top of a test body.
#define REQUIRE_ROOT()                                                                                       \
  if (::geteuid() != 0) GTEST_SKIP() << "needs root: it runs processes as another user or mounts a tmpfs " \
                                        "(the CI runs as root)"

// Searching backwards from position 0 can only match at the very start, so this is a prefix test.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Builds a POST /api/state head with the page's Host and Origin, the given cookie, and a
// Content-Length that need not match any body sent later; extra header lines go just before the
// blank line that ends the head.
std::string postHead(const std::string& cookie, std::size_t length, const std::string& extra = "") {
  return "POST /api/state HTTP/1.1\r\n" + kHostLine + "Origin: http://127.0.0.1:47321\r\nCookie: " + cookie +
         "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(length) + "\r\n" + extra + "\r\n";
}

// The wrapper {"x":""} takes 8 bytes, so the result is exactly `bytes` long: document('a',
// 250'000) is 249'992 letters plus those 8. Values of `bytes` below 8 are not supported.
std::string document(char fill, std::size_t bytes) {
  std::string text = "{\"x\":\"" + std::string(bytes - 8, fill) + "\"}";
  return text;
}

// A document's size and first bytes: enough to tell which one a file holds, without printing megabytes.
std::string describe(const std::string& text) { return std::to_string(text.size()) + " bytes: " + text.substr(0, 12); }

// Whether the launcher answers a ping within `limit`, trying again while it is busy.
bool answersPingWithin(std::chrono::seconds limit) {
  // Any exception from exchange counts as the port not accepting yet, and a reply other than 204
  // also retries; the loop sleeps 100 ms between tries until the deadline.
  for (auto deadline = Clock::now() + limit; Clock::now() < deadline;) {
    try {
      if (startsWith(exchange(kPing), "HTTP/1.1 204")) return true;
    } catch (const std::exception&) {
      // Not taking connections yet.
    }
    std::this_thread::sleep_for(100ms);
  }
  return false;
}

// The headers the page sends with its cookie, plus the JSON content type a save needs.
Headers saveHeaders(const std::string& cookie) {
  Headers headers = pageHeaders(cookie);
  headers.emplace_back("Content-Type", "application/json");
  return headers;
}

// Names of the files in `folder` that a save leaves only while it runs.
std::vector<std::string> temporaryFiles(const fs::path& folder) {
  std::vector<std::string> names;
  // The walk goes into subfolders, so temporary files under backups count too; any name containing
  // ".tmp" anywhere matches.
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (name.find(".tmp") != std::string::npos) names.push_back(name);
  }
  return names;
}

// The path is computed at call time from platform::localDate(), as backups/books-<date>.json.
std::string dailyBackup(const fs::path& dataFolder) {
  return (dataFolder / "backups" / ("books-" + platform::localDate() + ".json")).string();
}

// How many threads run as `user` on the machine now: a process limit counts them all.
unsigned threadsOfUser(uid_t user) {
  unsigned count = 0;
  std::error_code error;
  // The error_code overloads are used so that a process vanishing mid-walk ends the walk instead
  // of throwing. The result can therefore undercount but never overcount.
  for (fs::directory_iterator process("/proc", error), end; !error && process != end; process.increment(error)) {
    std::ifstream status(process->path() / "status");
    std::string line;
    while (std::getline(status, line)) {
      // The first number after "Uid:" is the real uid. A matching process adds one thread for each
      // entry in its task folder.
      if (line.rfind("Uid:", 0) == 0) {
        std::istringstream ids(line.substr(4));
        uid_t real = 0;
        if (ids >> real && real == user) count += static_cast<unsigned>(std::distance(
            fs::directory_iterator(process->path() / "task", error), fs::directory_iterator()));
        break;
      }
    }
  }
  return count;
}

// Kills the stand-in browsers a test started, whatever happens to the test.
struct BrowserReaper {
  fs::path pidFile;
  // Reads one pid per line from the file the browser script appends to, and SIGKILLs each; when
  // the file is absent, nothing is killed.
  ~BrowserReaper() {
    std::ifstream in(pidFile);
    for (pid_t pid; in >> pid;) ::kill(pid, SIGKILL);
  }
};

// A browser started by the launcher and still running after the launcher is SIGKILLed must not
// keep its listening socket, or a restarted launcher could not claim the port.
TEST(InheritedHandles, ABrowserOutlivingAKilledLauncherDoesNotHoldThePort) {
  ASSERT_TRUE(portFreeWithin(2s));
  TempFolder temp;
  fs::path bin = temp.path() / "bin";
  fs::path pids = temp.path() / "browser-pids.txt";
  // The script logs its pid, then execs sleep, so that same pid keeps running for 60 s, long after
  // the launcher dies.
  writeScript(bin / "chromium", "echo $$ >> '" + pids.string() + "'\nexec /bin/sleep 60\n");
  BrowserReaper reaper{pids};

  {
    // The bin folder is handed to the launcher process, and the pid file filling up proves the
    // launcher started this script as its browser.
    LauncherProcess first(temp.path(), bin.string());
    ASSERT_TRUE(first.waitUntilServing());
    ASSERT_FALSE(waitForFile(pids).empty()) << "the browser was started";
    first.killHard();
  }
  EXPECT_TRUE(portFreeWithin(2s)) << "the browser still holds the killed launcher's port";
  LauncherProcess second(temp.path(), bin.string());
  // No exit within 2 s means the second launcher kept running, which means it got the port instead
  // of reporting it as held.
  EXPECT_FALSE(second.waitForExit(2s).has_value()) << "the restart must claim the port, not find it held";
  EXPECT_TRUE(answersPingWithin(5s)) << "the restarted launcher answers";
}

TEST(ConnectionThreads, AFailedThreadStartClosesThatConnectionAndServingGoesOn) {
  REQUIRE_ROOT();
  ASSERT_TRUE(portFreeWithin(2s));
  TempFolder temp;
  uid_t nobody = nobodyUid();
  fs::create_directories(temp.path() / "empty-path");
  giveToUser(temp.path(), nobody);
  // The limit counts every thread of the user: room for the launcher and a dozen connections,
  // far fewer than the connections below.
  LauncherProcess launcher(temp.path(), LaunchOptions{.user = nobody, .processLimit = threadsOfUser(nobody) + 16});
  ASSERT_TRUE(launcher.waitUntilServing());

  // 48 connections from the same user push past the process limit, so some connection threads
  // cannot start. The child returns 0 only if a ping still succeeds once those connections are
  // closed.
  int outcome = runAsUser(
      nobody,
      [] {
        try {
          std::vector<std::unique_ptr<RawConnection>> idle;
          for (int i = 0; i < 48; ++i) idle.push_back(std::make_unique<RawConnection>());
          // The pause gives the launcher time to take all 48 connections before they close.
          std::this_thread::sleep_for(1s);
          idle.clear();
          return answersPingWithin(5s) ? 0 : 1;
        } catch (const std::exception&) {
          return 2;
        }
      },
      30s);
  EXPECT_TRUE(launcher.running()) << "a thread that cannot start must not end the launcher";
  EXPECT_EQ(outcome, 0) << "1: no answer after the idle connections went; 2: the port no longer takes connections";
}

// Holds 64 connections, each with one answered keep-alive ping. A 65th must be closed with no
// bytes, and serving must resume once the 64 close.
TEST_F(RunningLauncher, ConnectionsPastTheCapAreClosedAtOnce) {
  // Each kept-alive connection has been served once, so each holds its place.
  const std::string keepAlivePing = "GET /api/ping HTTP/1.1\r\n" + kHostLine + "\r\n";
  std::vector<std::unique_ptr<RawConnection>> idle;
  for (int i = 0; i < 64; ++i) {
    idle.push_back(std::make_unique<RawConnection>());
    idle.back()->sendText(keepAlivePing);
    // Reading each answer confirms the launcher has taken this connection before the next one
    // opens.
    ASSERT_TRUE(startsWith(idle.back()->readUntil("\r\n\r\n", 5s).text, "HTTP/1.1 204")) << "connection " << i;
  }
  RawConnection extra;
  // The extra connection sends nothing: being closed empty within 3 s shows it was dropped instead
  // of waited on.
  RawConnection::Received got = extra.readUntilClosed(3s);
  EXPECT_TRUE(got.closed) << "the 65th connection is closed at once";
  EXPECT_EQ(got.text, "");
  idle.clear();
  EXPECT_TRUE(answersPingWithin(5s)) << "served again once the others went";
}

// Times three stalled connections from one start. An unfinished head closes after about 10 s. A
// body short of its Content-Length closes after about 30 s with a 400. A served keep-alive
// connection left idle closes after about 60 s. The upper bounds leave slack for scheduling.
TEST_F(RunningLauncher, StalledRequestsAndIdleKeepAliveAreClosedAfterTheirDeadlines) {
  std::string cookie = pageCookie();
  auto start = Clock::now();
  RawConnection halfHeader;
  halfHeader.sendText("GET / HTTP/1.1\r\n" + kHostLine + "X-Never-Finished: ");
  RawConnection shortBody;
  // The head declares 100 body bytes, but only 7 are sent.
  shortBody.sendText(postHead(cookie, 100) + "{\"v\":1,");
  RawConnection keptAlive;
  keptAlive.sendText("GET /api/ping HTTP/1.1\r\n" + kHostLine + "\r\n");
  ASSERT_TRUE(startsWith(keptAlive.readUntil("\r\n\r\n", 5s).text, "HTTP/1.1 204"));

  RawConnection::Received header = halfHeader.readUntilClosed(15s);
  double headerClosed = secondsSince(start);
  EXPECT_TRUE(header.closed);
  EXPECT_GE(headerClosed, 9.5);
  EXPECT_LE(headerClosed, 13.0);
  // A ping on a fresh connection succeeds while the stalled ones wait, so they do not hold up
  // serving.
  EXPECT_TRUE(startsWith(exchange(kPing), "HTTP/1.1 204")) << "a normal client is served meanwhile";

  RawConnection::Received body = shortBody.readUntilClosed(25s);
  double bodyClosed = secondsSince(start);
  EXPECT_TRUE(body.closed);
  EXPECT_TRUE(startsWith(body.text, "HTTP/1.1 400")) << body.text;
  EXPECT_GE(bodyClosed, 29.5);
  EXPECT_LE(bodyClosed, 34.0);
  // The cut-off save writes neither the books file nor any temporary file.
  EXPECT_FALSE(fs::exists(launcher->dataFolder() / "books.json"));
  EXPECT_EQ(temporaryFiles(launcher->dataFolder()), std::vector<std::string>{});

  // The idle connection gets no timeout answer at all, only a close.
  RawConnection::Received idle = keptAlive.readUntilClosed(40s);
  double idleClosed = secondsSince(start);
  EXPECT_TRUE(idle.closed);
  EXPECT_EQ(idle.text, "");
  EXPECT_GE(idleClosed, 59.5);
  EXPECT_LE(idleClosed, 64.0);
}

// Each case sends GET / with the listed header lines. A second Host or Origin is refused with 403
// even when it repeats the first exactly or follows an empty Origin.
TEST_F(RunningLauncher, RepeatedHostOrOriginIsRefused) {
  struct Case {
    const char* name;
    std::string headers;
    const char* status;
  };
  const std::string origin = "Origin: http://127.0.0.1:47321\r\n";
  for (const Case& c : {Case{"one_each", kHostLine + origin, "200"},
                        Case{"second_host_foreign", kHostLine + "Host: evil.example\r\n", "403"},
                        Case{"same_host_twice", kHostLine + kHostLine, "403"},
                        Case{"second_origin_foreign", kHostLine + origin + "Origin: http://evil.example\r\n", "403"},
                        Case{"empty_then_foreign_origin", kHostLine + "Origin: \r\nOrigin: http://evil.example\r\n", "403"},
                        Case{"same_origin_twice", kHostLine + origin + origin, "403"}}) {
    std::string answer = exchange("GET / HTTP/1.1\r\n" + c.headers + "Connection: close\r\n\r\n");
    EXPECT_TRUE(startsWith(answer, std::string("HTTP/1.1 ") + c.status)) << c.name << ": " << answer.substr(0, 40);
  }
}

// A client sending Expect: 100-continue must receive the final refusal in place of 100 Continue
// whenever its save would be refused, so it never sends the body. Only an admitted save gets 100
// Continue, then 204 once the body arrives.
TEST_F(RunningLauncher, ContinueIsInvitedOnlyForAnAdmittedSave) {
  std::string cookie = pageCookie();
  const std::string body = "{\"v\":1,\"projects\":[]}";
  const std::string expect = "Expect: 100-continue\r\n";
  struct Refused {
    const char* name;
    std::string head;
    const char* status;
  };
  // Each refused head is answered from the headers alone: a wrong cookie or a foreign origin draws
  // 403, and a declared length this large draws 413.
  for (const Refused& c :
       {Refused{"no_cookie", postHead("kavora_key=wrong", body.size(), expect), "403"},
        Refused{"foreign_origin", postHead(cookie, body.size(), expect + "Origin: http://evil.example\r\n"), "403"},
        Refused{"too_large", postHead(cookie, 52'428'801, expect), "413"}}) {
    RawConnection connection;
    connection.sendText(c.head);
    std::string answer = connection.readUntil("\r\n\r\n", 5s).text;
    EXPECT_TRUE(startsWith(answer, std::string("HTTP/1.1 ") + c.status)) << c.name << ": " << answer;
  }
  EXPECT_FALSE(fs::exists(launcher->dataFolder() / "books.json"));

  RawConnection admitted;
  admitted.sendText(postHead(cookie, body.size(), expect));
  EXPECT_TRUE(startsWith(admitted.readUntil("\r\n\r\n", 5s).text, "HTTP/1.1 100 Continue"));
  admitted.sendText(body);
  EXPECT_TRUE(startsWith(admitted.readUntil("\r\n\r\n", 5s).text, "HTTP/1.1 204"));
  EXPECT_EQ(readFile(launcher->dataFolder() / "books.json"), body);
}

// A connection from another local user, here nobody, must be closed without any bytes, while the
// launcher's own user still gets 200.
TEST_F(RunningLauncher, AnotherUsersClientIsClosedWithoutAnAnswer) {
  REQUIRE_ROOT();
  int outcome = runAsUser(
      nobodyUid(),
      [] {
        try {
          RawConnection connection;
          connection.sendText("GET / HTTP/1.1\r\n" + kHostLine + "Connection: close\r\n\r\n");
          RawConnection::Received got = connection.readUntilClosed(5s);
          return got.closed && got.text.empty() ? 0 : 1;
        } catch (const std::exception&) {
          return 2;
        }
      },
      20s);
  EXPECT_EQ(outcome, 0) << "1: the other user was answered (or left hanging)";
  EXPECT_EQ(send("GET", "/", {{"Host", "127.0.0.1:47321"}}).status, 200) << "the launcher's own user is admitted";
}

// With another user's launcher on the port, a second launcher must print that message and start
// neither the browser script nor xdg-open. Both scripts append to one log, so an empty log means
// neither ran. The other launcher must keep running.
TEST(SecondInstance, FindingAnotherUsersLauncherSaysSoAndOpensNoWindow) {
  REQUIRE_ROOT();
  ASSERT_TRUE(portFreeWithin(2s));
  TempFolder otherUser;
  fs::create_directories(otherUser.path() / "empty-path");
  giveToUser(otherUser.path(), nobodyUid());
  LauncherProcess theirs(otherUser.path(), LaunchOptions{.user = nobodyUid()});
  ASSERT_TRUE(theirs.waitUntilServing());

  TempFolder temp;
  fs::path bin = temp.path() / "bin";
  fs::path log = temp.path() / "browser-args.txt";
  writeScript(bin / "chromium", "echo \"$@\" >> '" + log.string() + "'\n");
  writeScript(bin / "xdg-open", "echo \"$@\" >> '" + log.string() + "'\n");
  LauncherProcess ours(temp.path(), bin.string());
  // Exit code 0: finding another user's launcher is reported to the user, not treated as an error.
  EXPECT_EQ(ours.waitForExit(10s), 0);
  EXPECT_EQ(ours.standardError(), "Dovrel Kavora is open in another user's session.\n");
  EXPECT_EQ(waitForFile(log, 1s), "") << "no window on another user's books";
  EXPECT_TRUE(theirs.running());
}

// After one save, the data and backups folders must be 0700, and the books, the day's backup and
// the key must be 0600. Masking with perms::all compares only the nine rwx bits.
TEST_F(RunningLauncher, BooksBackupsAndKeyAreTheUsersAlone) {
  std::string cookie = pageCookie();
  ASSERT_EQ(send("POST", "/api/state", saveHeaders(cookie), "{\"v\":1,\"private\":true}").status, 204);
  const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
  fs::path data = launcher->dataFolder();
  EXPECT_EQ(fs::status(data).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(data / "backups").permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(data / "books.json").permissions() & fs::perms::all, ownerOnly);
  EXPECT_EQ(fs::status(dailyBackup(data)).permissions() & fs::perms::all, ownerOnly);
  EXPECT_EQ(fs::status(data / "launcher.key").permissions() & fs::perms::all, ownerOnly);
}

// A tmpfs of `size` on `folder`, seen only by this test process and its children.
class PrivateTmpfs {
 public:
  // Unshares the mount namespace, makes every mount private so that nothing propagates outward,
  // then mounts a tmpfs of `size`. The && chain stops at the first failing step and leaves
  // mounted_ false.
  PrivateTmpfs(const fs::path& folder, const std::string& size) : folder_(folder) {
    fs::create_directories(folder);
    mounted_ = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
  }
  ~PrivateTmpfs() {
    // MNT_DETACH unmounts lazily, so a file still held open does not make the unmount fail.
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }

 private:
  fs::path folder_;
  bool mounted_ = false;
};

// The data folder sits on a 1 MB tmpfs. A 250 kB save and its backup take 500 kB. A 600 kB
// document cannot fit beside them, so the save answers 500 with both files unchanged. A 450 kB
// document fits, replacing the books (450 + 250 = 700 kB), but its backup would not, so the day's
// backup keeps the first document.
TEST(FullDisk, AFailedSaveKeepsTheBooksAndThePreviousBackupWholeAndLeavesNoTemporaryFile) {
  REQUIRE_ROOT();
  ASSERT_TRUE(portFreeWithin(2s));
  TempFolder temp;
  PrivateTmpfs disk(temp.path() / "roaming", "1m");
  ASSERT_TRUE(disk.mounted());
  LauncherProcess launcher(temp.path());
  ASSERT_TRUE(launcher.waitUntilServing());
  Headers headers = saveHeaders(pageCookie());
  fs::path books = launcher.dataFolder() / "books.json";

  const std::string first = document('a', 250'000);
  ASSERT_EQ(send("POST", "/api/state", headers, first).status, 204);

  // The new document itself does not fit: the save fails and says so.
  HttpReply tooBig = send("POST", "/api/state", headers, document('c', 600'000));
  EXPECT_EQ(tooBig.status, 500);
  // describe compares size and the first 12 bytes, which tells these documents apart because each
  // one repeats a single letter.
  EXPECT_EQ(describe(readFile(books)), describe(first));
  EXPECT_EQ(describe(readFile(dailyBackup(launcher.dataFolder()))), describe(first));
  EXPECT_EQ(temporaryFiles(launcher.dataFolder()), std::vector<std::string>{});

  // The document fits, its backup no longer does: the books move on, the day's backup stays whole.
  const std::string second = document('b', 450'000);
  EXPECT_EQ(send("POST", "/api/state", headers, second).status, 204);
  EXPECT_EQ(describe(readFile(books)), describe(second));
  EXPECT_EQ(describe(readFile(dailyBackup(launcher.dataFolder()))), describe(first));
  EXPECT_EQ(temporaryFiles(launcher.dataFolder()), std::vector<std::string>{});
}

// In each of three rounds, a launcher starts, a 20 MB document is posted, and the launcher is
// SIGKILLed once the backups folder changes. After every kill, the books and the day's backup must
// each hold a whole old or new document. Round 0 first saves a small document so that a backup
// exists.
TEST(KilledSave, AKillDuringTheBackupWriteLeavesThePreviousBackupWhole) {
  ASSERT_TRUE(portFreeWithin(2s));
  TempFolder temp;
  const std::string small = document('a', 100'000);
  const std::string large = document('b', 20'000'000);
  int killedDuringBackup = 0;
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(portFreeWithin(2s));
    LauncherProcess launcher(temp.path());
    ASSERT_TRUE(launcher.waitUntilServing());
    Headers headers = saveHeaders(pageCookie());
    if (round == 0) ASSERT_EQ(send("POST", "/api/state", headers, small).status, 204);
    fs::path backups = launcher.dataFolder() / "backups";
    const std::string backup = dailyBackup(launcher.dataFolder());
    const std::string booksBefore = readFile(launcher.dataFolder() / "books.json");
    const std::string backupBefore = readFile(backup);

    std::thread poster([&] {
      try {
        send("POST", "/api/state", headers, large);
      } catch (const std::exception&) {
        // The launcher is killed under the request.
      }
    });
    // The backup write has begun once anything in the backups folder changes.
    bool caught = false;
    // Busy-polls for up to 20 s: any file other than the day's backup, or that backup at a new
    // size, marks the write as begun.
    for (auto deadline = Clock::now() + 20s; !caught && Clock::now() < deadline;) {
      std::error_code error;
      for (fs::directory_iterator it(backups, error), end; !error && it != end; it.increment(error)) {
        if (it->path().string() != backup || it->file_size(error) != backupBefore.size()) caught = true;
      }
    }
    launcher.killHard();
    poster.join();
    // A round whose poll timed out still has its files checked, but only caught rounds count
    // toward the final expectation.
    killedDuringBackup += caught;

    std::string books = readFile(launcher.dataFolder() / "books.json");
    EXPECT_TRUE(books == booksBefore || books == large) << "round " << round << ": books.json is whole";
    std::string daily = readFile(backup);
    EXPECT_TRUE(daily == backupBefore || daily == large)
        << "round " << round << ": the day's backup holds " << daily.size() << " bytes";
  }
  // Without at least one kill inside a backup write, the round checks above would prove nothing
  // about that case.
  EXPECT_GT(killedDuringBackup, 0) << "no kill landed inside a backup write";
}

}  // namespace
}  // namespace kavora::test
