// The Linux installer end to end: a copy started from a download folder installs itself
// into a temporary user's folders, hands over to the installed copy, and "--uninstall"
// removes the program and its entries but never the books.

#include "install/scripts.hpp"
#include "support/http_client.hpp"
#include "support/launcher_process.hpp"
#include "support/temp_folder.hpp"

#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

namespace kavora::test {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Every file below `folder` with its bytes.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
  // Keys are paths relative to `folder`, and only regular files are kept, so two snapshots of the
  // same tree compare equal file by file.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = readFile(entry.path());
  }
  return files;
}

// Ends the processes running `program`; true when the port is free afterwards.
bool stopProcessesOf(const fs::path& program) {
  // Kills every /proc entry whose exe link resolves to `program`; entries that are not processes
  // fail read_symlink and are skipped before stoi is reached.
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::error_code error;
    fs::path exe = fs::read_symlink(entry.path() / "exe", error);
    if (!error && exe == program) ::kill(std::stoi(entry.path().filename().string()), SIGKILL);
  }
  // Waits up to 100 × 50 ms = 5 s for the port to stop answering.
  for (int i = 0; i < 100 && portAnswers(); ++i) std::this_thread::sleep_for(50ms);
  return !portAnswers();
}

bool waitForPort(std::chrono::seconds limit) {
  for (auto deadline = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < deadline;) {
    if (portAnswers()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

// The downloaded copy installs into local/Programs, writes a menu entry and a desktop entry,
// starts the installed copy, and exits 0. After a save, --uninstall run while the installed copy
// serves removes nothing. Run again after that copy is killed, it removes the program folder and
// both entries and leaves the data folder byte for byte.
TEST(LinuxInstall, InstallsHandsOverAndUninstallKeepsTheBooks) {
  ASSERT_FALSE(portAnswers()) << "another launcher already holds the port";
  TempFolder temp;
  const fs::path root = temp.path();
  fs::create_directories(root / "home" / "Desktop");
  fs::path download = root / "Downloads" / "DovrelKavora";
  fs::create_directories(download.parent_path());
  fs::copy_file(LAUNCHER_PATH, download);
  fs::path folder = root / "local" / "Programs" / "DovrelKavora";
  fs::path installed = folder / "DovrelKavora";
  fs::path menuEntry = root / "home" / ".local" / "share" / "applications" / "DovrelKavora.desktop";
  fs::path desktopEntry = root / "home" / "Desktop" / "DovrelKavora.desktop";
  fs::path data = root / "roaming" / "DovrelKavora";

  LauncherProcess downloaded(root, LaunchOptions{.program = download.string(), .installs = true});
  EXPECT_EQ(downloaded.waitForExit(20s), 0) << "the started copy hands over and ends";
  ASSERT_TRUE(waitForPort(10s)) << "the installed copy serves";
  EXPECT_NE(downloaded.standardError().find("Dovrel Kavora is installed in " + folder.string()), std::string::npos);
  EXPECT_EQ(readFile(installed), readFile(download));
  EXPECT_EQ(fs::status(installed).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
  EXPECT_TRUE(fs::exists(folder / "DovrelKavora.png"));
  // The .new file the copy step writes must not remain once the install is done.
  EXPECT_FALSE(fs::exists(folder / "DovrelKavora.new"));
  for (const fs::path& entry : {menuEntry, desktopEntry}) {
    // Both entries must start the installed copy, not the downloaded one.
    EXPECT_NE(readFile(entry).find("\nExec=" + installed.string() + "\n"), std::string::npos) << entry;
  }

  std::string cookie = pageCookie();
  Headers post = pageHeaders(cookie);
  post.emplace_back("Content-Type", "application/json");
  // The save gives the data folder a books.json, which the uninstall must spare.
  ASSERT_EQ(send("POST", "/api/state", post, "{\"projects\":[{\"name\":\"Plot 7\"}],\"rev\":2}").status, 204);

  {
    LauncherProcess early(root, LaunchOptions{.program = installed.string(), .args = {"--uninstall"}, .installs = true});
    EXPECT_EQ(early.waitForExit(10s), 0);
    EXPECT_NE(early.standardError().find(install::stillRunningMessage()), std::string::npos);
    EXPECT_TRUE(fs::exists(installed)) << "nothing is removed while the launcher runs";
    EXPECT_TRUE(fs::exists(menuEntry));
    EXPECT_TRUE(portAnswers());
  }

  // The installed copy, which the test did not start itself, now holds the port, so it is found
  // and killed by its executable path.
  ASSERT_TRUE(stopProcessesOf(installed));
  auto books = snapshot(data);
  ASSERT_EQ(books.count("books.json"), 1u);
  LauncherProcess remover(root, LaunchOptions{.program = installed.string(), .args = {"--uninstall"}, .installs = true});
  EXPECT_EQ(remover.waitForExit(10s), 0);
  std::string said = remover.standardError();
  // The removal message must be the last thing on stderr, followed by exactly one newline.
  EXPECT_EQ(said.substr(said.size() - install::removedMessage(data.string()).size() - 1),
            install::removedMessage(data.string()) + "\n");
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_FALSE(fs::exists(menuEntry));
  EXPECT_FALSE(fs::exists(desktopEntry));
  EXPECT_EQ(snapshot(data), books) << "the books and backups stay byte for byte";
  EXPECT_FALSE(portAnswers());
}

}  // namespace
}  // namespace kavora::test
