#include "folders.hpp"

#include "constants.hpp"
#include "platform/platform.hpp"
#include "utf8_path.hpp"

#include <filesystem>

namespace kavora {
namespace fs = std::filesystem;
namespace {

// The variable wins; then the platform's own per-user folder; with neither the path is
// relative to the working directory.
fs::path baseFolder(const char* variable, std::optional<std::string> (*platformFolder)()) {
  if (std::string value = platform::env(variable); !value.empty()) return toPath(value);
  if (auto folder = platformFolder()) return toPath(*folder);
  return {};
}

}  // namespace

std::string appData() {
  fs::path folder = baseFolder("APPDATA", platform::userConfigDir) / std::string(kProductFolder);
  std::error_code ignored;
  fs::create_directories(folder.parent_path(), ignored);
  // The books are the user's private accounts: no other user of the machine may read them.
  platform::createPrivateFolder(fromPath(folder));
  platform::createPrivateFolder(fromPath(folder / "backups"));
  return fromPath(folder);
}

std::string installDir() {
  return fromPath(baseFolder("LOCALAPPDATA", platform::userCacheDir) / "Programs" / std::string(kProductFolder));
}

std::string installedExecutablePath() { return fromPath(toPath(installDir()) / std::string(kExecutableName)); }

}  // namespace kavora
