#pragma once

#include <string>

namespace kavora {

// The data folder (books, backups, window profile). Every call also makes sure the folder
// and its "backups" folder exist, for the user alone; a failure to create them is ignored
// here and shows up later as a failed write.
std::string appData();

// The folder the launcher installs itself into. Creates nothing.
std::string installDir();

// The installed executable inside installDir().
std::string installedExecutablePath();

}  // namespace kavora
