#include "support/http_client.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <cctype>

namespace kavora::test {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

std::optional<std::string> HttpReply::header(const std::string& name) const {
  for (const auto& [key, value] : headers) {
    if (beast::iequals(key, name)) return value;
  }
  return std::nullopt;
}

HttpReply send(const std::string& method, const std::string& target, const Headers& headers, const std::string& body) {
  asio::io_context context;
  tcp::socket socket{context};
  socket.connect({asio::ip::make_address("127.0.0.1"), 47321});

  http::request<http::string_body> request{http::string_to_verb(method), target, 11};
  if (request.method() == http::verb::unknown) request.method_string(method);
  for (const auto& [name, value] : headers) request.insert(name, value);
  request.body() = body;
  if (!body.empty() || method == "POST") request.prepare_payload();
  http::write(socket, request);

  beast::flat_buffer buffer;
  http::response_parser<http::string_body> parser;
  parser.body_limit(std::numeric_limits<std::uint64_t>::max());
  parser.skip(method == "HEAD");
  http::read(socket, buffer, parser);
  HttpReply reply;
  reply.status = static_cast<int>(parser.get().result_int());
  for (const auto& field : parser.get()) reply.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
  reply.body = parser.get().body();
  beast::error_code ignored;
  socket.shutdown(tcp::socket::shutdown_both, ignored);
  return reply;
}

Headers pageHeaders(const std::string& cookie) {
  return {{"Host", "127.0.0.1:47321"}, {"Origin", "http://127.0.0.1:47321"}, {"Cookie", cookie}};
}

std::string pageCookie() {
  HttpReply page = send("GET", "/", {{"Host", "127.0.0.1:47321"}});
  std::string setCookie = page.header("Set-Cookie").value_or("");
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

}  // namespace kavora::test
