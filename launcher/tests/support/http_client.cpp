/*
 * Test-side clients for the launcher's fixed loopback port 47321. send builds one HTTP/1.1 request
 * with Boost.Beast on a new connection, reads the whole reply and keeps the headers in the order
 * they arrived. pageHeaders and pageCookie reproduce what the launcher's own page would send.
 * portAnswers and portFreeWithin probe whether anything accepts on the port. RawConnection uses
 * plain POSIX sockets with poll-based deadlines for byte-exact requests.
 */
#include "support/http_client.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <stdexcept>
#include <thread>

namespace kavora::test {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

std::optional<std::string> HttpReply::header(const std::string& name) const {
  for (const auto& [key, value] : headers) {
    // Names compare case-insensitively and the first match wins, so a repeated header yields only
    // its first value.
    if (beast::iequals(key, name)) return value;
  }
  return std::nullopt;
}

HttpReply send(const std::string& method, const std::string& target, const Headers& headers, const std::string& body) {
  asio::io_context context;
  tcp::socket socket{context};
  socket.connect({asio::ip::make_address("127.0.0.1"), 47321});

  http::request<http::string_body> request{http::string_to_verb(method), target, 11};
  // A method string Beast does not know, such as one a test invents, is sent as written instead of
  // as verb::unknown.
  if (request.method() == http::verb::unknown) request.method_string(method);
  for (const auto& [name, value] : headers) request.insert(name, value);
  request.body() = body;
  // prepare_payload sets the length header, which gives an empty POST Content-Length: 0; other
  // requests without a body get no length header.
  if (!body.empty() || method == "POST") request.prepare_payload();
  http::write(socket, request);

  beast::flat_buffer buffer;
  http::response_parser<http::string_body> parser;
  // Lifting the body limit lets large served files such as fonts and scripts be read in full.
  parser.body_limit(std::numeric_limits<std::uint64_t>::max());
  // A HEAD reply carries length headers but no body; skip keeps the parser from waiting for one.
  parser.skip(method == "HEAD");
  http::read(socket, buffer, parser);
  HttpReply reply;
  reply.status = static_cast<int>(parser.get().result_int());
  for (const auto& field : parser.get()) reply.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
  reply.body = parser.get().body();
  beast::error_code ignored;
  // Shutdown errors, as when the launcher has already closed, are ignored because the reply is
  // already complete.
  socket.shutdown(tcp::socket::shutdown_both, ignored);
  return reply;
}

Headers pageHeaders(const std::string& cookie) {
  return {{"Host", "127.0.0.1:47321"}, {"Origin", "http://127.0.0.1:47321"}, {"Cookie", cookie}};
}

std::string pageCookie() {
  HttpReply page = send("GET", "/", {{"Host", "127.0.0.1:47321"}});
  std::string setCookie = page.header("Set-Cookie").value_or("");
  // Keeps the "name=value" part before the first attribute; with no Set-Cookie header the result
  // is empty.
  return setCookie.substr(0, setCookie.find(';'));
}

bool portAnswers() {
  try {
    asio::io_context context;
    tcp::socket socket{context};
    socket.connect({asio::ip::make_address("127.0.0.1"), 47321});
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool portFreeWithin(std::chrono::seconds limit) {
  // Loops while something still accepts and returns false once the deadline passes with the port
  // still taken.
  for (auto deadline = std::chrono::steady_clock::now() + limit; portAnswers();) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

RawConnection::RawConnection() {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(47321);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A failure of socket() and a failure of connect() both throw; the descriptor is closed first so
  // it does not leak.
  if (fd_ < 0 || ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    if (fd_ >= 0) ::close(fd_);
    throw std::runtime_error("cannot connect to the launcher");
  }
}

RawConnection::~RawConnection() { ::close(fd_); }

bool RawConnection::sendText(const std::string& text) {
  std::size_t sent = 0;
  while (sent < text.size()) {
    ssize_t n = ::send(fd_, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    // A zero or negative result, such as the peer having closed (MSG_NOSIGNAL avoids SIGPIPE),
    // returns false with the rest unsent.
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

RawConnection::Received RawConnection::readUntil(const std::string& marker, std::chrono::milliseconds limit) {
  Received received;
  auto deadline = std::chrono::steady_clock::now() + limit;
  // An empty marker never counts as found, so reading goes on until close or deadline;
  // readUntilClosed relies on this.
  while (marker.empty() || received.text.find(marker) == std::string::npos) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd waiting{fd_, POLLIN, 0};
    // After a timeout or an interrupted poll the loop recomputes the time left, and it ends once
    // that reaches zero.
    if (::poll(&waiting, 1, static_cast<int>(left.count())) <= 0) continue;
    char chunk[4096];
    ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
    // recv returns 0 for an orderly close and a negative value for a reset or error; both mark the
    // connection closed.
    if (n <= 0) {
      received.closed = true;
      break;
    }
    received.text.append(chunk, static_cast<std::size_t>(n));
  }
  return received;
}

RawConnection::Received RawConnection::readUntilClosed(std::chrono::milliseconds limit) { return readUntil("", limit); }

std::string exchange(const std::string& request) {
  RawConnection connection;
  connection.sendText(request);
  // Waiting for the launcher to close, up to 5 s, makes the text hold the whole answer.
  return connection.readUntilClosed(std::chrono::seconds(5)).text;
}

}  // namespace kavora::test
