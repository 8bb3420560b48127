#include "state_handler.hpp"

#include "backups.hpp"
#include "constants.hpp"
#include "folders.hpp"
#include "platform/platform.hpp"
#include "save_lock.hpp"
#include "secret.hpp"
#include "utf8_path.hpp"

#include <filesystem>
#include <memory>
#include <mutex>

namespace kavora {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kJsonType = "application/json";
constexpr std::string_view kBooksName = "books.json";

Response readBooks(const fs::path& books) {
  auto bytes = platform::readWholeFile(fromPath(books));
  if (!bytes) return emptyResponse(204);
  Response response;
  response.status = 200;
  response.setHeader("Content-Type", std::string(kJsonType));
  response.body = std::move(*bytes);
  return response;
}

// A save's own temporary file ("books.json.<random>.tmp"), so that concurrent saves never
// write into each other's; removed unless the save ends by moving it over the books.
class Upload {
 public:
  explicit Upload(const fs::path& folder)
      : path_(fromPath(folder / (std::string(kBooksName) + "." + randomHex(8) + ".tmp"))) {
    file_ = platform::NewFile::create(path_, error_);
    created_ = file_ != nullptr;
  }
  ~Upload() {
    file_.reset();  // closed first: an open file cannot be removed everywhere
    std::error_code ignored;
    if (created_ && !moved_) fs::remove(toPath(path_), ignored);
  }
  Upload(const Upload&) = delete;
  Upload& operator=(const Upload&) = delete;

  void write(std::string_view piece) {
    if (!error_) error_ = file_->write(piece.data(), piece.size());
  }
  // Flushes and closes the file; the first failure on the way, if any.
  std::error_code finish() {
    if (!error_) error_ = file_->flush();
    if (!error_) error_ = file_->close();
    return error_;
  }
  const std::string& path() const { return path_; }
  void moved() { moved_ = true; }

 private:
  std::string path_;
  std::unique_ptr<platform::NewFile> file_;
  std::error_code error_;
  bool created_ = false;
  bool moved_ = false;
};

// The day's backup is a copy of the books file just written, through a temporary file of its
// own, so a crash or a full disk leaves the previous backup whole. Its failure is not reported.
void backUp(const fs::path& books, const std::string& today) {
  fs::path backups = toPath(appData()) / "backups";
  fs::path backup = backups / ("books-" + today + ".json");
  platform::copyFileDurably(fromPath(books), fromPath(backup) + ".tmp", fromPath(backup));
  pruneBackups(kBackupsKept);
}

Response saveBooks(const Request& request, const fs::path& folder, const std::function<std::string()>& today) {
  if (!request.contentType || request.contentType->compare(0, kJsonType.size(), kJsonType) != 0) {
    return textResponse(400, "bad request");
  }
  TextBody noBody("");
  RequestBody& body = request.body ? *request.body : noBody;
  if (body.state() == BodyState::tooLarge) return textResponse(413, "too large");

  // The body goes to the disk as it arrives. A body that is refused in the end is still read
  // to its end, so the answers keep their order: size first, then shape, then the disk.
  Upload upload(folder);
  std::size_t size = 0;
  bool startsLikeADocument = false;
  while (body.state() == BodyState::reading) {
    std::string_view piece = body.next();
    if (piece.empty()) continue;
    if (size == 0) startsLikeADocument = piece.front() == '{';
    size += piece.size();
    if (startsLikeADocument) upload.write(piece);
  }
  if (body.state() == BodyState::tooLarge) return textResponse(413, "too large");
  if (body.state() != BodyState::complete || size < kMinDocumentBytes || !startsLikeADocument) {
    return textResponse(400, "bad request");
  }
  if (std::error_code error = upload.finish()) return textResponse(500, error.message());

  fs::path books = folder / std::string(kBooksName);
  std::lock_guard<std::mutex> hold(saveLock());
  // A failed move leaves the previous books in place: the page must hear that this save did not land.
  if (std::error_code error = platform::replaceFileDurably(upload.path(), fromPath(books))) {
    return textResponse(500, error.message());
  }
  upload.moved();
  backUp(books, today());
  return emptyResponse(204);
}

}  // namespace

void removeUnfinishedSaves(const std::string& dataFolder) {
  auto isLeftover = [](const std::string& name, std::string_view prefix) {
    return name.size() >= prefix.size() + 4 && name.compare(0, prefix.size(), prefix) == 0 &&
           name.compare(name.size() - 4, 4, ".tmp") == 0;
  };
  for (const auto& [folder, prefix] : {std::pair{toPath(dataFolder), std::string(kBooksName)},
                                       std::pair{toPath(dataFolder) / "backups", std::string("books-")}}) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      std::string name = it->path().filename().string();
      std::error_code ignored;
      if (isLeftover(name, prefix)) fs::remove(it->path(), ignored);
    }
  }
}

Handler stateHandler(std::function<std::string()> today) {
  return [today = std::move(today)](const Request& request) {
    fs::path folder = toPath(appData());
    if (request.method == "GET") return readBooks(folder / std::string(kBooksName));
    if (request.method == "POST") return saveBooks(request, folder, today);
    return textResponse(405, "method");
  };
}

}  // namespace kavora
