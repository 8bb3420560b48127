#pragma once

#include "http_types.hpp"

#include <functional>
#include <string>

namespace kavora {

// "/api/state": GET gives back books.json as stored, POST stores a new document with
// the day's backup. `today` names the day's backup (YYYY-MM-DD). A posted body is written
// to a temporary file of its own as it arrives; only the move over books.json, the backup
// and the pruning run under the save lock.
Handler stateHandler(std::function<std::string()> today);

// Removes the temporary files of saves a crash or a kill cut short. Only for the instance
// that serves, before it serves.
void removeUnfinishedSaves(const std::string& dataFolder);

}  // namespace kavora
