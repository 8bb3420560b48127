#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

namespace kavora {

// Unix seconds of the last accepted request. The watchdog reads it; the guard and the
// ping handler write it. One of the two process-wide values the launcher shares.
class ActivityClock {
 public:
  void touch(std::int64_t unixSeconds) { last_.store(unixSeconds); }
  std::int64_t last() const { return last_.load(); }

 private:
  std::atomic<std::int64_t> last_{0};
};

ActivityClock& activityClock();

std::int64_t nowUnixSeconds();

// Marks the current moment as activity.
void touchActivity();

struct WatchdogTime {
  std::function<std::int64_t()> now;
  std::function<void(std::int64_t seconds)> sleep;
};

// Returns at the first tick that finds the page silent for longer than the idle limit.
void runWatchdog(const ActivityClock& clock, const WatchdogTime& time);

// The real clock and the real sleep.
WatchdogTime realTime();

}  // namespace kavora
