#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kavora::test {

struct HttpReply {
  int status = 0;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  std::optional<std::string> header(const std::string& name) const;
};

using Headers = std::vector<std::pair<std::string, std::string>>;

// One request to the launcher's port on a fresh connection. The Host header is sent only
// when `headers` names one, so tests control it exactly.
HttpReply send(const std::string& method, const std::string& target, const Headers& headers = {},
               const std::string& body = {});

// The headers a page of the launcher's own origin would send, with the secret cookie.
Headers pageHeaders(const std::string& cookie);

// The cookie ("name=value") that the answer for "/" hands out.
std::string pageCookie();

// Whether something answers on the port at all.
bool portAnswers();

}  // namespace kavora::test
