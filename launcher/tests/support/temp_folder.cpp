/*
 * Temporary folder, file and environment helpers for the launcher tests. TempFolder creates a
 * randomly named folder and removes it on destruction. The file helpers read, write and poll
 * files, and ScopedUserFolders points the user-folder variables of the test process at a root
 * folder.
 */
#include "support/temp_folder.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

namespace kavora::test {
namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::random_device seed;
  // Two random numbers form the name, so test runs at the same time get distinct folders.
  path_ = fs::temp_directory_path() / ("kavora-test-" + std::to_string(seed()) + std::to_string(seed()));
  fs::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Errors are ignored, since a destructor must not throw.
  fs::remove_all(path_, ignored);
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  // Missing parent folders are created first; if the file cannot be opened, nothing is written.
  std::ofstream(path, std::ios::binary) << bytes;
}

void writeScript(const fs::path& path, const std::string& body) {
  writeFile(path, "#!/bin/sh\n" + body);
  fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
}

std::string waitForFile(const fs::path& path, std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    std::string text = readFile(path);
    // An empty read also covers a file that does not exist yet, because readFile then returns an
    // empty string.
    if (!text.empty()) return text;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return {};
}

ScopedUserFolders::ScopedUserFolders(const fs::path& root) : root_(root) {
  ::setenv("APPDATA", (root / "roaming").c_str(), 1);
  ::setenv("LOCALAPPDATA", (root / "local").c_str(), 1);
  ::setenv("HOME", (root / "home").c_str(), 1);
}

ScopedUserFolders::~ScopedUserFolders() {
  ::unsetenv("APPDATA");
  ::unsetenv("LOCALAPPDATA");
}

}  // namespace kavora::test
