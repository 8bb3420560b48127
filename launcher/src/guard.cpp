#include "guard.hpp"

#include "constants.hpp"

#include <string_view>

namespace kavora {
namespace {

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Takes as long for a near miss as for a far one, so the secret cannot be guessed byte by byte.
bool sameSecret(std::string_view given, std::string_view expected) {
  if (given.size() != expected.size()) return false;
  unsigned char difference = 0;
  for (std::size_t i = 0; i < given.size(); ++i) {
    difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
  }
  return difference == 0;
}

bool admitted(const Request& request, const GuardRules& rules) {
  // With two of either, a check of the first could pass while something else reads the second.
  if (request.repeatedHostOrOrigin) return false;
  if (request.host != kHostHeader) return false;
  if (request.origin && !request.origin->empty() && *request.origin != kPageOrigin) return false;
  if (rules.secret) {
    auto given = cookieValue(request.cookie, std::string(kSecretCookie));
    if (!given || !sameSecret(*given, *rules.secret)) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> cookieValue(const std::string& cookieHeader, const std::string& name) {
  std::string_view rest = cookieHeader;
  while (!rest.empty()) {
    std::size_t end = rest.find(';');
    std::string_view pair = trim(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    std::size_t equals = pair.find('=');
    if (equals != std::string_view::npos && trim(pair.substr(0, equals)) == name) {
      return std::string(trim(pair.substr(equals + 1)));
    }
  }
  return std::nullopt;
}

Handler guard(Handler inner, GuardRules rules) {
  return [inner = std::move(inner), rules = std::move(rules)](const Request& request) {
    if (!admitted(request, rules)) return textResponse(403, "forbidden");
    rules.clock->touch(rules.now());
    return inner(request);
  };
}

}  // namespace kavora
