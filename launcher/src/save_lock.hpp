#pragma once

#include <mutex>

namespace kavora {

// Lets only one save of the books run at a time. The other process-wide value besides the activity clock.
std::mutex& saveLock();

}  // namespace kavora
