#pragma once

#include <cstddef>
#include <string_view>

// Fixed by design: the page, the browser window and the stored books all rely on these.
namespace kavora {

inline constexpr std::string_view kListenHost = "127.0.0.1";
inline constexpr unsigned short kListenPort = 47321;
inline constexpr std::string_view kHostHeader = "127.0.0.1:47321";
inline constexpr std::string_view kPageOrigin = "http://127.0.0.1:47321";
inline constexpr std::string_view kPageAddress = "http://127.0.0.1:47321/";

inline constexpr std::string_view kProductFolder = "DovrelKavora";
#ifdef _WIN32
inline constexpr std::string_view kExecutableName = "DovrelKavora.exe";
#else
inline constexpr std::string_view kExecutableName = "DovrelKavora";
#endif

inline constexpr std::size_t kMaxBodyBytes = 52'428'800;
inline constexpr std::size_t kMinDocumentBytes = 10;
inline constexpr std::size_t kBackupsKept = 30;

// Connections: the page needs a handful; a stalled or silent one is closed so it cannot hold
// a thread for ever.
inline constexpr int kMaxConnections = 64;
inline constexpr int kHeaderSeconds = 10;      // for a fresh connection's first byte, then for the whole header
inline constexpr int kBodyStallSeconds = 30;   // without a byte of the body (or of the answer, going out)
inline constexpr int kKeepAliveSeconds = 60;   // between requests on one connection

inline constexpr long long kIdleLimitSeconds = 75;
inline constexpr long long kWatchdogTickSeconds = 10;

// The page never sees this cookie (HttpOnly); the browser hands it back on its own requests.
inline constexpr std::string_view kSecretCookie = "kavora_key";
inline constexpr std::string_view kSecretFileName = "launcher.key";

}  // namespace kavora
