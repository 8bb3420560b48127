#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kavora {

// A request as the routes see it: the server has already read (or refused to read) the body.
struct Request {
  std::string method;
  std::string target;
  std::string host;
  std::optional<std::string> origin;       // the first Origin header, if any
  std::optional<std::string> contentType;  // the first Content-Type header, if any
  std::string cookie;                      // every Cookie header, joined with "; "
  std::string body;
  bool bodyTooLarge = false;  // the body went past the size limit and was not kept
  bool bodyUnreadable = false;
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
