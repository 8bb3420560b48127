/*
 * Builds the request dispatcher. Each handler is wrapped in its own guard, and only the state
 * route's guard carries the secret.
 */
#include "routes.hpp"

#include "guard.hpp"
#include "state_handler.hpp"
#include "static_handler.hpp"

namespace kavora {
namespace {

Handler pingHandler(ActivityClock* clock, std::function<std::int64_t()> now) {
  // Each ping records now() on the shared activity clock and answers 204 with no body.
  return [clock, now = std::move(now)](const Request&) {
    clock->touch(now());
    return emptyResponse(204);
  };
}

}  // namespace

Handler buildRoutes(RouteSetup setup) {
  GuardRules open{setup.clock, setup.now, std::nullopt};
  GuardRules withSecret{setup.clock, setup.now, setup.secret};
  Handler state = guard(stateHandler(setup.today), withSecret);
  Handler ping = guard(pingHandler(setup.clock, setup.now), open);
  Handler files = guard(staticHandler(setup.pageTree, setup.secret), open);

  return [state, ping, files](const Request& request) {
    // For "/api/ping?x=1" the path is "/api/ping". With no '?', npos keeps the whole target.
    std::string path = request.target.substr(0, request.target.find('?'));
    if (path == "/api/state") return state(request);
    if (path == "/api/ping") return ping(request);
    return files(request);
  };
}

}  // namespace kavora
