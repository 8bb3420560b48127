#include "http_server.hpp"

#include "constants.hpp"
#include "platform/platform.hpp"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <array>
#include <chrono>
#include <limits>
#include <thread>

namespace kavora {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

class Listener {
 public:
  Listener() : acceptor(context) {}
  asio::io_context context;
  tcp::acceptor acceptor;
};

namespace {

std::string fieldText(const http::fields& fields, http::field name) {
  auto found = fields.find(name);
  return found == fields.end() ? std::string() : std::string(found->value());
}

std::optional<std::string> optionalField(const http::fields& fields, http::field name) {
  auto found = fields.find(name);
  if (found == fields.end()) return std::nullopt;
  return std::string(found->value());
}

std::string joinedCookies(const http::fields& fields) {
  std::string joined;
  for (auto range = fields.equal_range(http::field::cookie); range.first != range.second; ++range.first) {
    if (!joined.empty()) joined += "; ";
    joined += std::string(range.first->value());
  }
  return joined;
}

Request requestFromHeader(const http::request<http::empty_body>& header) {
  Request request;
  request.method = std::string(header.method_string());
  request.target = std::string(header.target());
  request.host = fieldText(header, http::field::host);
  request.origin = optionalField(header, http::field::origin);
  request.contentType = optionalField(header, http::field::content_type);
  request.cookie = joinedCookies(header);
  return request;
}

bool expectsContinue(const http::request<http::empty_body>& header) {
  return beast::iequals(fieldText(header, http::field::expect), "100-continue");
}

void writeResponse(tcp::socket& socket, const Request& request, const Response& answer, bool keepAlive,
                   beast::error_code& error) {
  http::response<http::string_body> response{static_cast<http::status>(answer.status), 11};
  for (const auto& [name, value] : answer.headers) response.insert(name, value);
  response.keep_alive(keepAlive);
  if (request.method == "HEAD") {
    response.content_length(answer.body.size());
  } else {
    response.body() = answer.body;
    response.prepare_payload();
  }
  http::serializer<false, http::string_body> serializer{response};
  if (request.method == "HEAD") serializer.split(true);
  if (request.method == "HEAD") http::write_header(socket, serializer, error);
  else http::write(socket, serializer, error);
}

// Reads the header first so the body limit is in force before any body byte arrives;
// a declared length over the limit is refused without reading the body at all.
bool readRequest(tcp::socket& socket, beast::flat_buffer& buffer, Request& request, bool& keepAlive) {
  beast::error_code error;
  http::request_parser<http::empty_body> head;
  // The size limit is ours to apply below; the parser's own default (1 MB) must not cut in first.
  head.body_limit(std::numeric_limits<std::uint64_t>::max());
  http::read_header(socket, buffer, head, error);
  if (error) return false;
  request = requestFromHeader(head.get());
  keepAlive = head.get().keep_alive();

  auto declared = head.content_length();
  if (declared && *declared > kMaxBodyBytes) {
    request.bodyTooLarge = true;
    keepAlive = false;
    return true;
  }
  if (expectsContinue(head.get())) {
    http::response<http::empty_body> proceed{http::status::continue_, 11};
    http::write(socket, proceed, error);
  }
  http::request_parser<http::string_body> full{std::move(head)};
  full.body_limit(kMaxBodyBytes);
  http::read(socket, buffer, full, error);
  if (error == http::error::body_limit) {
    request.bodyTooLarge = true;
    keepAlive = false;
  } else if (error) {
    request.bodyUnreadable = true;
    keepAlive = false;
  } else {
    request.body = std::move(full.get().body());
  }
  return true;
}

// After refusing a body that is still arriving, reads and drops the rest for a while before
// closing: closing with unread data would reset the connection and the client could lose the answer.
void drainBeforeClose(tcp::socket& socket) {
  constexpr std::size_t kMostDrained = 2 * kMaxBodyBytes;
  platform::setReceiveTimeout(socket, 2);
  std::array<char, 64 * 1024> scratch;
  std::size_t drained = 0;
  beast::error_code error;
  while (!error && drained < kMostDrained) drained += socket.read_some(asio::buffer(scratch), error);
}

void serveConnection(tcp::socket socket, const Handler& routes) {
  beast::flat_buffer buffer;
  bool refusedBody = false;
  for (;;) {
    Request request;
    bool keepAlive = false;
    if (!readRequest(socket, buffer, request, keepAlive)) break;
    refusedBody = request.bodyTooLarge;
    Response response = routes(request);
    beast::error_code error;
    writeResponse(socket, request, response, keepAlive, error);
    if (error || !keepAlive) break;
  }
  beast::error_code ignored;
  socket.shutdown(tcp::socket::shutdown_send, ignored);
  if (refusedBody) drainBeforeClose(socket);
}

}  // namespace

void ListenerDeleter::operator()(Listener* listener) const { delete listener; }

ListenerPtr claimPort() {
  ListenerPtr listener{new Listener};
  tcp::endpoint endpoint{asio::ip::make_address(std::string(kListenHost)), kListenPort};
  beast::error_code error;
  listener->acceptor.open(endpoint.protocol(), error);
  if (error) return nullptr;
  platform::prepareListener(listener->acceptor);
  listener->acceptor.bind(endpoint, error);
  if (error) return nullptr;
  listener->acceptor.listen(asio::socket_base::max_listen_connections, error);
  if (error) return nullptr;
  return listener;
}

void serveInBackground(ListenerPtr listener, Handler routes) {
  std::thread([listener = std::move(listener), routes = std::move(routes)] {
    for (;;) {
      tcp::socket socket{listener->context};
      beast::error_code error;
      listener->acceptor.accept(socket, error);
      if (error) {
        // Out of descriptors or a similar passing trouble: try again shortly rather than spin.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        continue;
      }
      std::thread(serveConnection, std::move(socket), std::cref(routes)).detach();
    }
  }).detach();
}

}  // namespace kavora
