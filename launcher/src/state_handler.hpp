#pragma once

#include "http_types.hpp"

#include <functional>
#include <string>

namespace kavora {

// "/api/state": GET gives back books.json as stored, POST stores a new document with
// the day's backup. `today` names the day's backup (YYYY-MM-DD).
Handler stateHandler(std::function<std::string()> today);

}  // namespace kavora
