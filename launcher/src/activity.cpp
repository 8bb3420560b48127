/*
 * Keeps one process-wide activity clock, and a watchdog loop that returns once that clock has
 * stayed quiet past the idle limit; the loop gets its time and its sleep as functions, so both can
 * be replaced.
 */
#include "activity.hpp"

#include "constants.hpp"

#include <chrono>
#include <thread>

namespace kavora {

ActivityClock& activityClock() {
  static ActivityClock clock;
  return clock;
}

std::int64_t nowUnixSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void touchActivity() { activityClock().touch(nowUnixSeconds()); }

void runWatchdog(const ActivityClock& clock, const WatchdogTime& time) {
  for (;;) {
    time.sleep(kWatchdogTickSeconds);
    // A clock never touched still reads 0, so the first tick already finds it idle; after a touch
    // at second 0, the watchdog returns between seconds 76 and 86.
    if (time.now() - clock.last() > kIdleLimitSeconds) return;
  }
}

WatchdogTime realTime() {
  return {nowUnixSeconds, [](std::int64_t seconds) { std::this_thread::sleep_for(std::chrono::seconds(seconds)); }};
}

}  // namespace kavora
