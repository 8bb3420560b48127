/*
 * Runs requests through guard() wrapped around a handler that counts its calls and answers 200,
 * then checks the status, the call count and the ActivityClock together. GuardTest varies the Host
 * and Origin headers on "/" with no secret set. GuardSecretTest sets a secret and varies the
 * Cookie header on "/api/state". Each test builds a fresh clock and handler, and a refused request
 * must leave the clock at 0.
 */
#include "guard.hpp"

#include <gtest/gtest.h>

namespace kavora {
namespace {

// One row of the host and origin table: name becomes the test's suffix, and status is 200 when the
// request is admitted and 403 when it is refused.
struct GuardCase {
  const char* name;
  std::string host;
  std::optional<std::string> origin;
  int status;
};

class GuardTest : public ::testing::TestWithParam<GuardCase> {};

// Each call bumps *calls, so a test can tell whether guard passed the request through; the counter
// must outlive the returned handler.
Handler answers200(int* calls) {
  return [calls](const Request&) {
    ++*calls;
    return emptyResponse(200);
  };
}

TEST_P(GuardTest, AdmitsOnlyThePagesOwnAddressAndOrigin) {
  const GuardCase& c = GetParam();
  ActivityClock clock;
  int calls = 0;
  // The second member is the time source guard hands the clock, so 1000 is what an admitted
  // request records; the third is the secret, absent here, so no cookie is needed.
  Handler guarded = guard(answers200(&calls), {&clock, [] { return std::int64_t{1000}; }, std::nullopt});

  Request request;
  request.method = "GET";
  request.target = "/";
  request.host = c.host;
  request.origin = c.origin;
  Response response = guarded(request);

  EXPECT_EQ(response.status, c.status);
  // A refused request must reach neither the inner handler nor the clock, and it must carry the
  // fixed "forbidden" body.
  bool admitted = c.status == 200;
  EXPECT_EQ(calls, admitted ? 1 : 0);
  EXPECT_EQ(clock.last(), admitted ? 1000 : 0) << "the clock moves only for admitted requests";
  if (!admitted) EXPECT_EQ(response.body, "forbidden\n");
}

INSTANTIATE_TEST_SUITE_P(
    HostAndOrigin, GuardTest,
    ::testing::Values(GuardCase{"exact_host_no_origin", "127.0.0.1:47321", std::nullopt, 200},
                      GuardCase{"empty_origin", "127.0.0.1:47321", "", 200},
                      GuardCase{"page_origin", "127.0.0.1:47321", "http://127.0.0.1:47321", 200},
                      GuardCase{"origin_with_slash", "127.0.0.1:47321", "http://127.0.0.1:47321/", 403},
                      GuardCase{"opaque_origin", "127.0.0.1:47321", "null", 403},
                      GuardCase{"other_site", "127.0.0.1:47321", "http://evil.example", 403},
                      GuardCase{"localhost_origin", "127.0.0.1:47321", "http://localhost:47321", 403},
                      GuardCase{"localhost_host", "localhost:47321", std::nullopt, 403},
                      GuardCase{"host_without_port", "127.0.0.1", std::nullopt, 403},
                      GuardCase{"host_other_port", "127.0.0.1:47322", std::nullopt, 403},
                      GuardCase{"no_host", "", std::nullopt, 403},
                      GuardCase{"host_with_trailing_dot", "127.0.0.1.:47321", std::nullopt, 403}),
    [](const auto& info) { return std::string(info.param.name); });

struct SecretCase {
  const char* name;
  std::string cookie;
  int status;
};

class GuardSecretTest : public ::testing::TestWithParam<SecretCase> {};

TEST_P(GuardSecretTest, StateRouteNeedsTheSecretCookie) {
  const SecretCase& c = GetParam();
  ActivityClock clock;
  int calls = 0;
  // With a secret set, the request is admitted only when the cookie carries kavora_key with
  // exactly that value.
  Handler guarded = guard(answers200(&calls), {&clock, [] { return std::int64_t{42}; }, std::string("s3cret")});
  Request request;
  request.method = "GET";
  request.target = "/api/state";
  request.host = "127.0.0.1:47321";
  request.cookie = c.cookie;

  EXPECT_EQ(guarded(request).status, c.status);
  EXPECT_EQ(clock.last(), c.status == 200 ? 42 : 0);
}

// The pair may stand among other cookies separated by "; ", but a value that is shorter, longer or
// differs in case is refused, and so is a longer cookie name.
INSTANTIATE_TEST_SUITE_P(
    Cookies, GuardSecretTest,
    ::testing::Values(SecretCase{"alone", "kavora_key=s3cret", 200},
                      SecretCase{"among_others", "a=1; kavora_key=s3cret; b=2", 200},
                      SecretCase{"missing", "", 403},
                      SecretCase{"wrong", "kavora_key=s3creT", 403},
                      SecretCase{"prefix_only", "kavora_key=s3cre", 403},
                      SecretCase{"longer", "kavora_key=s3cret1", 403},
                      SecretCase{"other_name", "xkavora_key=s3cret", 403}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavora
