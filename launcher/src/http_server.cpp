#include "http_server.hpp"

#include "constants.hpp"
#include "platform/platform.hpp"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>
#include <system_error>
#include <thread>
#include <vector>

namespace kavora {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

class Listener {
 public:
  Listener() : acceptor(context) {}
  asio::io_context context;
  tcp::acceptor acceptor;
};

namespace {

// The socket for Beast's blocking reads and writes, with time limits: each wait for the
// socket lasts at most `patience`, and none goes past `deadline` when one is set.
class TimedStream {
 public:
  explicit TimedStream(tcp::socket& socket) : socket_(socket) {}

  void limit(std::chrono::seconds patience, std::optional<Clock::time_point> deadline = std::nullopt) {
    patience_ = patience;
    deadline_ = deadline;
  }

  // Waits for the first byte of a request; false when none came in time.
  bool waitForData(std::chrono::seconds limit) {
    return platform::waitForSocket(socket_, false, static_cast<int>(limit.count() * 1000));
  }

  template <class Buffers>
  std::size_t read_some(const Buffers& buffers, beast::error_code& error) {
    return whenReady(false, error, [&](beast::error_code& e) { return socket_.read_some(buffers, e); });
  }

  template <class Buffers>
  std::size_t write_some(const Buffers& buffers, beast::error_code& error) {
    return whenReady(true, error, [&](beast::error_code& e) { return socket_.write_some(buffers, e); });
  }

  template <class Buffers>
  std::size_t read_some(const Buffers& buffers) {
    return orThrow(read_some(buffers, error_), error_);
  }

  template <class Buffers>
  std::size_t write_some(const Buffers& buffers) {
    return orThrow(write_some(buffers, error_), error_);
  }

 private:
  static std::size_t orThrow(std::size_t n, const beast::error_code& error) {
    if (error) throw beast::system_error(error);
    return n;
  }

  // The socket does not block: a transfer that would block waits for the socket, within the limits.
  template <class Transfer>
  std::size_t whenReady(bool writing, beast::error_code& error, const Transfer& transfer) {
    for (;;) {
      std::size_t n = transfer(error);
      if (error != asio::error::would_block) return n;
      if (!waitUntilReady(writing, error)) return 0;
    }
  }

  bool waitUntilReady(bool writing, beast::error_code& error) {
    auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(patience_);
    if (deadline_) wait = std::min(wait, std::chrono::duration_cast<std::chrono::milliseconds>(*deadline_ - Clock::now()));
    if (wait.count() <= 0 || !platform::waitForSocket(socket_, writing, static_cast<int>(wait.count()))) {
      error = asio::error::timed_out;
      return false;
    }
    return true;
  }

  tcp::socket& socket_;
  std::chrono::seconds patience_{kBodyStallSeconds};
  std::optional<Clock::time_point> deadline_;
  beast::error_code error_;
};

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
  request.repeatedHostOrOrigin = header.count(http::field::host) > 1 || header.count(http::field::origin) > 1;
  return request;
}

bool expectsContinue(const http::request<http::empty_body>& header) {
  return beast::iequals(fieldText(header, http::field::expect), "100-continue");
}

// The body straight from the connection. The client that asked to be invited gets its
// "100 Continue" only when a route starts reading, that is after the guard admitted it.
class ConnectionBody final : public RequestBody {
 public:
  ConnectionBody(TimedStream& stream, beast::flat_buffer& buffer, http::request_parser<http::buffer_body>& parser,
                 bool invite, bool declaredTooLarge)
      : stream_(stream), buffer_(buffer), parser_(parser), invite_(invite) {
    if (declaredTooLarge) state_ = BodyState::tooLarge;
    else if (parser_.is_done()) state_ = BodyState::complete;
  }

  std::string_view next() override {
    while (state_ == BodyState::reading) {
      beast::error_code error;
      if (invite_) {
        invite_ = false;
        http::response<http::empty_body> proceed{http::status::continue_, 11};
        http::write(stream_, proceed, error);
        if (error) return fail(BodyState::unreadable);
      }
      if (piece_.empty()) piece_.resize(kPieceBytes);
      std::size_t got = parser_.chunked() ? parsedPiece(error) : rawPiece(error);
      if (error == http::error::body_limit) return fail(BodyState::tooLarge);
      if (error) return fail(BodyState::unreadable);
      if (got > 0) return {piece_.data(), got};
    }
    return {};
  }

  BodyState state() const override { return state_; }

 private:
  static constexpr std::size_t kPieceBytes = 256 * 1024;

  std::string_view fail(BodyState state) {
    state_ = state;
    return {};
  }

  // A chunked body goes through the parser, which takes the chunks apart.
  std::size_t parsedPiece(beast::error_code& error) {
    parser_.get().body().data = piece_.data();
    parser_.get().body().size = piece_.size();
    parser_.get().body().more = true;
    http::read(stream_, buffer_, parser_, error);
    if (error == http::error::need_buffer) error = {};
    if (!error && parser_.is_done()) state_ = BodyState::complete;
    return error ? 0 : piece_.size() - parser_.get().body().size;
  }

  // A body of declared length (already checked against the limit) is read straight into the
  // piece, in large reads: what the header's read brought along first, then the socket.
  std::size_t rawPiece(beast::error_code& error) {
    if (!left_) left_ = parser_.content_length().value_or(0);
    std::size_t room = static_cast<std::size_t>(std::min<std::uint64_t>(*left_, piece_.size()));
    std::size_t got = 0;
    if (buffer_.size() > 0) {
      got = asio::buffer_copy(asio::buffer(piece_.data(), room), buffer_.data());
      buffer_.consume(got);
    } else if (room > 0) {
      got = stream_.read_some(asio::buffer(piece_.data(), room), error);
      if (error) return 0;
    }
    *left_ -= got;
    if (*left_ == 0) state_ = BodyState::complete;
    return got;
  }

  TimedStream& stream_;
  beast::flat_buffer& buffer_;
  http::request_parser<http::buffer_body>& parser_;
  bool invite_;
  BodyState state_ = BodyState::reading;
  std::vector<char> piece_;
  std::optional<std::uint64_t> left_;  // bytes of a declared-length body still to come
};

void writeResponse(TimedStream& stream, const Request& request, const Response& answer, bool keepAlive,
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
  if (request.method == "HEAD") http::write_header(stream, serializer, error);
  else http::write(stream, serializer, error);
}

// After refusing a body that may still be arriving, reads and drops the rest for a while before
// closing: closing with unread data would reset the connection and the client could lose the answer.
void drainBeforeClose(TimedStream& stream) {
  constexpr std::size_t kMostDrained = 2 * kMaxBodyBytes;
  stream.limit(std::chrono::seconds(2), Clock::now() + std::chrono::seconds(2));
  std::vector<char> scratch(64 * 1024);
  std::size_t drained = 0;
  beast::error_code error;
  while (!error && drained < kMostDrained) drained += stream.read_some(asio::buffer(scratch), error);
}

void serveConnection(tcp::socket& socket, const Handler& routes) {
  // Another user's program gets nothing, not even an answer that tells it what listens here.
  if (!platform::peerIsSameUser(socket)) return;
  beast::error_code error;
  socket.non_blocking(true, error);
  if (error) return;

  TimedStream stream(socket);
  beast::flat_buffer buffer;
  bool mustDrain = false;
  for (bool first = true;; first = false) {
    // A fresh connection must start its request at once; a kept-alive one may rest a while.
    auto rest = std::chrono::seconds(first ? kHeaderSeconds : kKeepAliveSeconds);
    if (buffer.size() == 0 && !stream.waitForData(rest)) break;
    stream.limit(std::chrono::seconds(kHeaderSeconds), Clock::now() + std::chrono::seconds(kHeaderSeconds));

    http::request_parser<http::empty_body> head;
    // The size limit is applied below; the parser's own default (1 MB) must not cut in first.
    head.body_limit(std::numeric_limits<std::uint64_t>::max());
    http::read_header(stream, buffer, head, error);
    if (error) break;
    Request request = requestFromHeader(head.get());
    bool keepAlive = head.get().keep_alive();
    bool invite = expectsContinue(head.get());
    auto declared = head.content_length();
    bool declaredTooLarge = declared && *declared > kMaxBodyBytes;

    stream.limit(std::chrono::seconds(kBodyStallSeconds));
    http::request_parser<http::buffer_body> parser{std::move(head)};
    parser.body_limit(kMaxBodyBytes);
    ConnectionBody body(stream, buffer, parser, invite, declaredTooLarge);
    request.body = &body;
    Response response = routes(request);
    if (body.state() != BodyState::complete) {
      // What is left of the body cannot be told apart from the next request.
      keepAlive = false;
      mustDrain = true;
    }
    writeResponse(stream, request, response, keepAlive, error);
    if (error || !keepAlive) break;
  }
  beast::error_code ignored;
  socket.shutdown(tcp::socket::shutdown_send, ignored);
  if (mustDrain && !error) drainBeforeClose(stream);
}

// Counts the connections being served, so that extra ones can be closed at once.
class ConnectionSlots {
 public:
  bool take() {
    int open = open_.load();
    while (open < kMaxConnections) {
      if (open_.compare_exchange_weak(open, open + 1)) return true;
    }
    return false;
  }
  void give() { open_.fetch_sub(1); }

 private:
  std::atomic<int> open_{0};
};

void startConnection(tcp::socket socket, const Handler& routes, ConnectionSlots& slots) {
  if (!slots.take()) return;  // the socket closes here
  try {
    std::thread([socket = std::move(socket), &routes, &slots]() mutable {
      try {
        serveConnection(socket, routes);
      } catch (const std::exception&) {
        // Out of memory or a file system fault in a handler: this connection ends, the others go on.
      }
      slots.give();
    }).detach();
  } catch (const std::system_error&) {
    // No thread to be had (a process limit): this connection is closed with the lambda's socket.
    slots.give();
  }
}

}  // namespace

void ListenerDeleter::operator()(Listener* listener) const { delete listener; }

ListenerPtr claimPort() {
  ListenerPtr listener{new Listener};
  tcp::endpoint endpoint{asio::ip::make_address(std::string(kListenHost)), kListenPort};
  if (platform::listen(listener->acceptor, endpoint)) return nullptr;
  return listener;
}

void serveInBackground(ListenerPtr listener, Handler routes) {
  std::thread([listener = std::move(listener), routes = std::move(routes)] {
    ConnectionSlots slots;
    for (;;) {
      tcp::socket socket{listener->context};
      if (platform::accept(listener->acceptor, socket)) {
        // Out of descriptors or a similar passing trouble: try again shortly rather than spin.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        continue;
      }
      startConnection(std::move(socket), routes, slots);
    }
  }).detach();
}

}  // namespace kavora
