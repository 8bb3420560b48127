#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kavora {

enum class BodyState {
  reading,     // more may come
  complete,    // every byte has been handed out
  tooLarge,    // past the size limit (possibly declared so up front: then nothing was read)
  unreadable,  // the connection broke, stalled or sent a malformed body
};

// A request body as it arrives: the route that wants it reads it piece by piece, so a large
// body never sits in memory whole, and a route that refuses the request never invites it.
class RequestBody {
 public:
  virtual ~RequestBody() = default;
  // The next piece; empty once the state is no longer `reading`.
  virtual std::string_view next() = 0;
  virtual BodyState state() const = 0;
};

// A body already in memory, handed out in pieces of at most `piece` bytes, then ending in `end`.
class TextBody final : public RequestBody {
 public:
  explicit TextBody(std::string text, BodyState end = BodyState::complete, std::size_t piece = 64 * 1024);
  std::string_view next() override;
  BodyState state() const override { return state_; }

 private:
  std::string text_;
  BodyState end_;
  std::size_t piece_;
  std::size_t offset_ = 0;
  BodyState state_ = BodyState::reading;
};

// A request as the routes see it.
struct Request {
  std::string method;
  std::string target;
  std::string host;
  std::optional<std::string> origin;       // the first Origin header, if any
  std::optional<std::string> contentType;  // the first Content-Type header, if any
  std::string cookie;                      // every Cookie header, joined with "; "
  bool repeatedHostOrOrigin = false;       // more than one Host, or more than one Origin header
  RequestBody* body = nullptr;             // null: the request has no body
};

struct Response {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  void setHeader(std::string name, std::string value) { headers.emplace_back(std::move(name), std::move(value)); }
  std::optional<std::string> header(const std::string& name) const;
};

Response textResponse(int status, const std::string& message);
Response emptyResponse(int status);

using Handler = std::function<Response(const Request&)>;

}  // namespace kavora
