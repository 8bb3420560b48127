/*
 * Lists the backups folder, keeps only names of the form "books-*.json", sorts them by bytes and
 * deletes all but the last `keep` of them.
 */
#include "backups.hpp"

#include "folders.hpp"
#include "utf8_path.hpp"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace kavora {
namespace fs = std::filesystem;

bool isBackupName(const std::string& name) {
  static const std::string prefix = "books-";
  static const std::string suffix = ".json";
  // The length check makes prefix and suffix fit without overlapping, so "books.json" is rejected.
  return name.size() >= prefix.size() + suffix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
         name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void pruneBackups(std::size_t keep) {
  fs::path folder = toPath(appData()) / "backups";
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    if (isBackupName(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  // Written as `i + keep` so the unsigned count never wraps: with 32 names and keep 30, indices 0
  // and 1 are deleted; with keep at or above the count, nothing is.
  for (std::size_t i = 0; i + keep < names.size(); ++i) {
    std::error_code ignored;
    fs::remove(folder / names[i], ignored);
  }
}

}  // namespace kavora
