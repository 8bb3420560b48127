#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace kavora::test {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& bytes);

// Writes an executable shell script (the "#!/bin/sh" line comes first on its own).
void writeScript(const std::filesystem::path& path, const std::string& body);

// The file's text once it is not empty, waiting up to `limit`; empty if it never fills.
std::string waitForFile(const std::filesystem::path& path, std::chrono::milliseconds limit = std::chrono::seconds(5));

// Points APPDATA, LOCALAPPDATA and HOME at one temporary folder for the life of this
// object, so no test ever touches the real user's folders.
class ScopedUserFolders {
 public:
  explicit ScopedUserFolders(const std::filesystem::path& root);
  ~ScopedUserFolders();

  std::filesystem::path dataFolder() const { return root_ / "roaming" / "DovrelKavora"; }

 private:
  std::filesystem::path root_;
};

}  // namespace kavora::test
