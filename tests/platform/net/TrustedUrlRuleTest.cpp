#include "platform/net/TrustedUrlRule.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(TrustedUrlRule, Admits_HttpsAnywhereAndPlainHttpOnlyToThisMachine) {
    const struct {
        const char* url;
        bool admitted;
    } cases[] = {
        {"https://cdn.quorva.example/files/a.zip", true},
        {"HTTPS://cdn.quorva.example/", true},
        {"http://localhost:8080/", true},
        {"http://LOCALHOST/", true},
        {"http://127.0.0.1:8080/", true},
        {"http://127.200.3.4/", true},
        {"http://[::1]:8080/", true},
        {"http://127.evil.example/", false},
        {"http://127.0.0.1.nip.example/", false},
        {"http://localhost.evil.example/", false},
        {"http://128.0.0.1/", false},
        {"http://0x7f000001/", false},
        {"http://[::2]/", false},
        {"http://[::ffff:127.0.0.1]/", false},
        {"ftp://127.0.0.1/", false},
        {"https:///no-host", false},
        {"http://127.0.0.1%00.evil.example/", false},
        {"https://cdn.quorva.example%00.evil.example/", false},
        {"https://cdn.quorva.example%0A/", false},
        {"http://127.0.0.1%20/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(TrustedUrlRule::admits(Url(c.url)), c.admitted);
    }
}

TEST(TrustedUrlRule, IsLoopbackHost_ReadsTheWholeHost) {
    using namespace std::string_view_literals;
    const struct {
        std::string_view host;
        bool loopback;
    } cases[] = {
        {"127.0.0.1"sv, true},
        {"[::1]"sv, true},
        {"::1"sv, true},
        {"127.0.0.1\0.evil.example"sv, false},
        {"localhost\0.evil.example"sv, false},
        {"::1\0"sv, false},
        {"127.0.0.1\n"sv, false},
        {"127.0.0.1/"sv, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.host));
        EXPECT_EQ(TrustedUrlRule::isLoopbackHost(c.host), c.loopback);
    }
}

}  // namespace
}  // namespace platform
