/*
 * Loads the hex secret kept in the data folder. A missing or malformed one is replaced by fresh
 * system randomness written to a private file.
 */
#include "secret.hpp"

#include "constants.hpp"
#include "platform/platform.hpp"
#include "utf8_path.hpp"

#include <filesystem>
#include <stdexcept>

namespace kavora {
namespace {

constexpr std::size_t kSecretBytes = 32;

std::string toHex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char byte : bytes) {
    // Each byte becomes two lowercase digits, high nibble first: 0x3c gives "3c".
    hex.push_back(kDigits[byte >> 4]);
    hex.push_back(kDigits[byte & 15]);
  }
  return hex;
}

bool wellFormed(const std::string& text) {
  // 32 bytes must give exactly 64 characters, and uppercase digits fail the check.
  if (text.size() != kSecretBytes * 2) return false;
  return text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

std::string randomHex(std::size_t count) {
  auto bytes = platform::randomBytes(count);
  if (!bytes) throw std::runtime_error("the system gave no random bytes");
  return toHex(*bytes);
}

std::string loadOrCreateSecret(const std::string& dataFolder) {
  std::filesystem::path path = toPath(dataFolder) / std::string(kSecretFileName);
  // A failed read becomes an empty string, which fails the length check and leads to a new secret.
  if (std::string kept = platform::readWholeFile(fromPath(path)).value_or(""); wellFormed(kept)) return kept;

  std::error_code ignored;
  std::filesystem::remove(path, ignored);  // a damaged file would only lock the page out
  std::string secret = randomHex(kSecretBytes);
  // The result of the write is not checked, so the new secret is returned either way.
  platform::createPrivateFile(fromPath(path), secret);
  return secret;
}

}  // namespace kavora
