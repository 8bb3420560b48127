/*
 * Tests how the launcher finds a Chromium-based browser and which switches it passes. Windows
 * candidates are built from faked environment variables. POSIX candidates come from a PATH of two
 * temporary folders searched with firstExistingFile. windowArguments is compared against the exact
 * list of app-window switches.
 */
#include "support/temp_folder.hpp"
#include "window.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace kavora {
namespace {
namespace fs = std::filesystem;

// An unset variable comes back as an empty string, which the test with unset variables depends on.
EnvLookup fakeEnv(std::map<std::string, std::string> values) {
  return [values = std::move(values)](const char* name) {
    auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
  };
}

TEST(WindowsBrowserCandidates, EdgeFirstThenChromeInTheirOwnFolderOrder) {
  auto candidates = windowsBrowserCandidates(fakeEnv({{"ProgramFiles(x86)", "C:\\Program Files (x86)"},
                                                      {"ProgramFiles", "C:\\Program Files"},
                                                      {"LOCALAPPDATA", "C:\\Users\\A'B\\AppData\\Local\\"}}));
  // The LOCALAPPDATA value ends with a backslash and holds an apostrophe; the expected paths show
  // no doubled separator and the apostrophe kept as is. For Edge the x86 folder comes first, for
  // Chrome the plain Program Files folder.
  std::vector<std::string> expected = {
      "C:\\Program Files (x86)\\Microsoft\\Edge\\Application\\msedge.exe",
      "C:\\Program Files\\Microsoft\\Edge\\Application\\msedge.exe",
      "C:\\Users\\A'B\\AppData\\Local\\Microsoft\\Edge\\Application\\msedge.exe",
      "C:\\Program Files\\Google\\Chrome\\Application\\chrome.exe",
      "C:\\Program Files (x86)\\Google\\Chrome\\Application\\chrome.exe",
      "C:\\Users\\A'B\\AppData\\Local\\Google\\Chrome\\Application\\chrome.exe",
  };
  EXPECT_EQ(candidates, expected);
}

// With only ProgramFiles set, the x86 and LOCALAPPDATA candidates are dropped rather than built
// from an empty prefix.
TEST(WindowsBrowserCandidates, UnsetVariablesGiveNoRelativeCandidates) {
  auto candidates = windowsBrowserCandidates(fakeEnv({{"ProgramFiles", "C:\\Program Files"}}));
  EXPECT_EQ(candidates, (std::vector<std::string>{"C:\\Program Files\\Microsoft\\Edge\\Application\\msedge.exe",
                                                  "C:\\Program Files\\Google\\Chrome\\Application\\chrome.exe"}));
}

class BrowserOnPath : public ::testing::Test {
 protected:
  test::TempFolder temp;
  fs::path first = temp.path() / "first";
  fs::path second = temp.path() / "second";

  void SetUp() override {
    fs::create_directories(first);
    fs::create_directories(second);
  }
  // The folders are joined with a colon, first before second, as a POSIX PATH is searched.
  std::string pathValue() const { return first.string() + ":" + second.string(); }
  std::string found() const { return firstExistingFile(posixBrowserCandidates(fakeEnv({{"PATH", pathValue()}}))); }
};

TEST_F(BrowserOnPath, EdgeIsPreferredWhereverItStandsOnPath) {
  test::writeFile(first / "chromium", "");
  test::writeFile(second / "microsoft-edge", "");
  EXPECT_EQ(found(), (second / "microsoft-edge").string());
}

TEST_F(BrowserOnPath, EarlierPathFolderWinsForTheSameName) {
  test::writeFile(first / "google-chrome", "");
  test::writeFile(second / "google-chrome", "");
  EXPECT_EQ(found(), (first / "google-chrome").string());
}

// A directory named microsoft-edge on PATH is no match, so the search falls through to the file in
// the second folder.
TEST_F(BrowserOnPath, AFolderNamedLikeTheBrowserIsSkipped) {
  fs::create_directories(first / "microsoft-edge");
  test::writeFile(second / "chromium-browser", "");
  EXPECT_EQ(found(), (second / "chromium-browser").string());
}

TEST_F(BrowserOnPath, NoBrowserGivesEmpty) { EXPECT_EQ(found(), ""); }

TEST(WindowArguments, ExactlyTheAppWindowSwitchesInOrder) {
  std::vector<std::string> expected = {
      "--app=http://127.0.0.1:47321/",
      "--user-data-dir=/data/DovrelKavora/window",
      "--no-first-run",
      "--no-default-browser-check",
      "--autoplay-policy=no-user-gesture-required",
      "--disable-features=Translate,msEdgeSidebarV2",
      "--window-size=1280,860",
  };
  // The data folder goes verbatim into --user-data-dir; the whole vector is compared, so the order
  // of the switches matters.
  EXPECT_EQ(windowArguments("/data/DovrelKavora/window"), expected);
}

}  // namespace
}  // namespace kavora
