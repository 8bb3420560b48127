#include "activity.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace kavora {
namespace {

// A clock that only moves when the watchdog sleeps, and can be touched at chosen moments.
struct FakeTime {
  std::int64_t now = 1'000'000;
  std::vector<std::int64_t> ticks;
  std::function<void(std::int64_t)> onTick = [](std::int64_t) {};

  WatchdogTime asWatchdogTime() {
    return {[this] { return now; },
            [this](std::int64_t seconds) {
              now += seconds;
              ticks.push_back(now);
              onTick(now);
            }};
  }
};

TEST(Watchdog, ExitsAtTheFirstTickPastSeventyFiveSilentSeconds) {
  ActivityClock clock;
  FakeTime time;
  clock.touch(time.now);
  runWatchdog(clock, time.asWatchdogTime());
  // Ticks at +10 ... +70 find 70 s or less; +80 is the first past 75.
  ASSERT_EQ(time.ticks.size(), 8u);
  EXPECT_EQ(time.now - clock.last(), 80);
}

TEST(Watchdog, ExactlySeventyFiveSecondsIsNotYetIdle) {
  ActivityClock clock;
  FakeTime time;
  clock.touch(time.now - 5);  // the tick at +70 sees 75 s: not more than the limit
  runWatchdog(clock, time.asWatchdogTime());
  EXPECT_EQ(time.now - clock.last(), 85);
}

TEST(Watchdog, PingsEveryFifteenSecondsKeepItAlive) {
  ActivityClock clock;
  FakeTime time;
  clock.touch(time.now);
  std::int64_t start = time.now;
  time.onTick = [&](std::int64_t now) {
    // The page pings every 15 s for ten minutes, then its window closes.
    std::int64_t lastPing = start + ((now - start) / 15) * 15;
    if (now - start <= 600) clock.touch(lastPing);
  };
  runWatchdog(clock, time.asWatchdogTime());
  EXPECT_GE(time.now - start, 600 + 76);
  EXPECT_LE(time.now - clock.last(), 86);
  EXPECT_GT(time.now - clock.last(), 75);
}

}  // namespace
}  // namespace kavora
