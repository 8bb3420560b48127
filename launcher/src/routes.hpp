#pragma once

#include "activity.hpp"
#include "http_types.hpp"
#include "page_tree.hpp"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace kavora {

struct RouteSetup {
  std::span<const EmbeddedFile> pageTree;
  std::string secret;
  ActivityClock* clock = nullptr;
  std::function<std::int64_t()> now;
  std::function<std::string()> today;
};

// The three routes, each behind its own guard: "/api/state" and "/api/ping" by exact path,
// everything else from the page tree.
Handler buildRoutes(RouteSetup setup);

}  // namespace kavora
