#include "state_handler.hpp"

#include "backups.hpp"
#include "constants.hpp"
#include "folders.hpp"
#include "platform/platform.hpp"
#include "save_lock.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

namespace kavora {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kJsonType = "application/json";

Response readBooks(const fs::path& books) {
  std::ifstream in(books, std::ios::binary);
  if (!in) return emptyResponse(204);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return emptyResponse(204);
  Response response;
  response.status = 200;
  response.setHeader("Content-Type", std::string(kJsonType));
  response.body = std::move(bytes);
  return response;
}

bool looksLikeDocument(const std::string& body) { return body.size() >= kMinDocumentBytes && body.front() == '{'; }

Response saveBooks(const Request& request, const fs::path& folder, const std::string& today) {
  if (!request.contentType || request.contentType->compare(0, kJsonType.size(), kJsonType) != 0) {
    return textResponse(400, "bad request");
  }
  if (request.bodyTooLarge) return textResponse(413, "too large");
  if (request.bodyUnreadable || !looksLikeDocument(request.body)) return textResponse(400, "bad request");

  std::lock_guard<std::mutex> hold(saveLock());
  fs::path temporary = folder / "books.json.tmp";
  if (std::error_code error = platform::writeFileDurably(temporary.string(), request.body)) {
    return textResponse(500, error.message());
  }
  // A failed move leaves the previous books in place; the page keeps its own copy and saves again.
  platform::replaceFileDurably(temporary.string(), (folder / "books.json").string());

  fs::path backups = fs::path(appData()) / "backups";
  platform::writeFileDurably((backups / ("books-" + today + ".json")).string(), request.body);
  pruneBackups(kBackupsKept);
  return emptyResponse(204);
}

}  // namespace

Handler stateHandler(std::function<std::string()> today) {
  return [today = std::move(today)](const Request& request) {
    fs::path folder = appData();
    if (request.method == "GET") return readBooks(folder / "books.json");
    if (request.method == "POST") return saveBooks(request, folder, today());
    return textResponse(405, "method");
  };
}

}  // namespace kavora
