// Start-up of the launcher, step by step. Everything it calls lives in a file of its own.

#include "activity.hpp"
#include "constants.hpp"
#include "folders.hpp"
#include "http_server.hpp"
#include "install/installer.hpp"
#include "page_tree.hpp"
#include "platform/platform.hpp"
#include "routes.hpp"
#include "secret.hpp"
#include "state_handler.hpp"
#include "window.hpp"

#include <iostream>

int main(int argc, char** argv) {
  using namespace kavora;

  // The installer's checks come before the port is claimed, so nothing is served meanwhile.
  if (install::removalRequested(argc, argv)) {
    install::uninstall();
    return 0;
  }
  if (install::handOffToInstalledCopy()) return 0;

  ListenerPtr listener = claimPort();
  if (!listener) {
    // Another user's launcher would refuse this user's window; it also must not show their books.
    if (platform::portHolder(kListenPort) == platform::PortHolder::otherUser) {
      platform::tellUser("Dovrel Kavora is open in another user's session.");
      return 0;
    }
    // Another instance serves the page: show it and leave its files alone.
    openWindow();
    return 0;
  }
  removeUnfinishedSaves(appData());

  Handler routes = buildRoutes({
      .pageTree = embeddedPageTree(),
      .secret = loadOrCreateSecret(appData()),
      .clock = &activityClock(),
      .now = nowUnixSeconds,
      .today = platform::localDate,
  });
  serveInBackground(std::move(listener), std::move(routes));
  if (platform::announcesAddress()) std::cerr << "Dovrel Kavora is serving " << kPageAddress << std::endl;

  touchActivity();
  openWindow();
  runWatchdog(activityClock(), realTime());
  return 0;
}
