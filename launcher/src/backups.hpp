#pragma once

#include <cstddef>
#include <string>

namespace kavora {

// Whether a name in the backups folder counts as a backup ("books-*.json").
bool isBackupName(const std::string& name);

// Keeps the `keep` last backup names in byte order (oldest dates first) and deletes the rest.
// A failed listing counts as empty; a failed delete is ignored.
void pruneBackups(std::size_t keep);

}  // namespace kavora
