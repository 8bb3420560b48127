#include "http_types.hpp"

#include <algorithm>
#include <cctype>

namespace kavora {

std::optional<std::string> Response::header(const std::string& name) const {
  auto sameName = [&](const auto& field) {
    return std::equal(field.first.begin(), field.first.end(), name.begin(), name.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                                  std::tolower(static_cast<unsigned char>(b)); });
  };
  auto found = std::find_if(headers.begin(), headers.end(), sameName);
  if (found == headers.end()) return std::nullopt;
  return found->second;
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
