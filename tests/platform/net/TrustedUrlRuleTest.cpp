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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(TrustedUrlRule::admits(Url(c.url)), c.admitted);
    }
}

}  // namespace
}  // namespace platform
