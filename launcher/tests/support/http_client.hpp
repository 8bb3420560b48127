#pragma once

#include <chrono>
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

// Whether the port is free, or becomes free within `limit`: a killed launcher's listener can
// take a moment to close after the process is gone.
bool portFreeWithin(std::chrono::seconds limit);

// A plain connection to the launcher's port, for what a well-behaved client never sends:
// repeated headers, stalls, idle connections.
class RawConnection {
 public:
  RawConnection();  // connects at once; throws when nothing listens
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool sendText(const std::string& text);

  struct Received {
    std::string text;
    bool closed = false;  // the launcher ended the connection (or reset it)
  };
  // Reads until the launcher closes the connection or `limit` has passed.
  Received readUntilClosed(std::chrono::milliseconds limit);
  // Reads until `marker` has arrived, the connection closes, or `limit` has passed.
  Received readUntil(const std::string& marker, std::chrono::milliseconds limit);

 private:
  int fd_ = -1;
};

// One raw request; the launcher's whole answer, read until it closes the connection or 5 s pass.
std::string exchange(const std::string& request);

}  // namespace kavora::test
