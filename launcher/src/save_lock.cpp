/*
 * Gives every caller the same mutex, built on first use as a function-local static.
 */
#include "save_lock.hpp"

namespace kavora {

std::mutex& saveLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace kavora
