#pragma once

#include "activity.hpp"
#include "http_types.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kavora {

struct GuardRules {
  ActivityClock* clock = nullptr;
  std::function<std::int64_t()> now;
  // When set, the request must carry this secret in its cookie: only the page that the
  // launcher served holds it, so other local programs cannot read or replace the books.
  std::optional<std::string> secret;
};

// Admits only requests addressed to the launcher from the page's own origin (one Host, at
// most one Origin), moves the activity clock for them, then runs the wrapped handler. A
// refused request's body is never read.
Handler guard(Handler inner, GuardRules rules);

// The value of one cookie in a Cookie header, if present.
std::optional<std::string> cookieValue(const std::string& cookieHeader, const std::string& name);

}  // namespace kavora
