#include "support/temp_folder.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

namespace kavora::test {
namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::random_device seed;
  path_ = fs::temp_directory_path() / ("kavora-test-" + std::to_string(seed()) + std::to_string(seed()));
  fs::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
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
