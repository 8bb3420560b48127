#pragma once

#include <cstddef>
#include <string>

namespace kavora {

// The secret that admits the page to the books: kept in a file of the data folder that only
// the user can read, so a window left open from an earlier run keeps saving. When the file
// cannot be kept, a fresh secret serves this run alone.
std::string loadOrCreateSecret(const std::string& dataFolder);

// Hex text of `count` fresh random bytes from the operating system; throws when it has none.
std::string randomHex(std::size_t count);

}  // namespace kavora
