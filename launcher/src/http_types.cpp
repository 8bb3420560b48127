/*
 * Holds the helpers behind the request and response types: a case-insensitive header lookup, an
 * in-memory body handed out in bounded pieces, and two small response builders.
 */
#include "http_types.hpp"

#include <algorithm>
#include <cctype>

namespace kavora {

std::optional<std::string> Response::header(const std::string& name) const {
  auto sameName = [&](const auto& field) {
    // Names are compared byte by byte, ignoring ASCII case; setHeader only appends, so when a name
    // appears twice the first one wins.
    return std::equal(field.first.begin(), field.first.end(), name.begin(), name.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                                  std::tolower(static_cast<unsigned char>(b)); });
  };
  auto found = std::find_if(headers.begin(), headers.end(), sameName);
  if (found == headers.end()) return std::nullopt;
  return found->second;
}

TextBody::TextBody(std::string text, BodyState end, std::size_t piece)
    : text_(std::move(text)), end_(end), piece_(piece) {
  // An empty text goes straight to its end state, so next() never hands out an empty piece while
  // still reading.
  if (text_.empty()) state_ = end_;
}

std::string_view TextBody::next() {
  if (state_ != BodyState::reading) return {};
  // With 100 KiB of text and 64 KiB pieces, the first call returns 65536 bytes and the second
  // returns 36864 bytes and sets the end state.
  std::string_view rest = std::string_view(text_).substr(offset_, piece_);
  offset_ += rest.size();
  if (offset_ == text_.size()) state_ = end_;
  return rest;
}

Response textResponse(int status, const std::string& message) {
  Response response;
  response.status = status;
  response.setHeader("Content-Type", "text/plain; charset=utf-8");
  response.body = message + "\n";
  return response;
}

Response emptyResponse(int status) {
  Response response;
  response.status = status;
  return response;
}

}  // namespace kavora
