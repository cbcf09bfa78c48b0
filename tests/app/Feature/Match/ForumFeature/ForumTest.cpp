// The forum tab's address and the forum identity kept on the push profile.
#include "app/Feature/Match/ForumFeature/Domain/ForumTabUseCase.h"
#include "app/Feature/Match/ForumFeature/Domain/ForumWebViewUseCase.h"

#include "platform/core/Base64.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace quorva {
namespace {

// The product travels inside the address as Base64 of its JSON, so key order, spacing and escaping
// all change the result. That is why the JSON text is checked first, including the slash of 14/06
// written with a backslash before it.
TEST(ForumTabUseCase, Event4242_BaseThenIdThenHeadlessAndTheProductInBase64) {
    const ForumProduct product{{{"Football", 0}, {"Ligue 1", 1}}, "4242", "Lens - Lille", "14/06 21h00"};
    const std::string json =
        R"({"productCategories":[{"label":"Football","level":0},{"label":"Ligue 1","level":1}],)"
        R"("productId":"4242","name":"Lens - Lille","description":"14\/06 21h00"})";
    EXPECT_EQ(product.json(), json);

    struct Case {
        const char* name;
        const char* base;
    };
    // Here the id joins the path even when the base has a query: ?x=1 is dropped and 4242 follows
    // the last slash. Both bases therefore give the same address.
    const Case cases[] = {
        {"plain base", "https://forum.example/app/625/channel/1085/metaProducts/metaProductId/"},
        {"a base query gives way", "https://forum.example/app/625/channel/1085/metaProducts/metaProductId/?x=1"},
    };
    const auto encoded = platform::base64Encode(std::vector<std::uint8_t>(json.begin(), json.end()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto url = ForumTabUseCase::forumUrl(platform::Url(c.base), 4242, product);
        ASSERT_TRUE(url);
        EXPECT_EQ(url->absoluteString(),
                  "https://forum.example/app/625/channel/1085/metaProducts/metaProductId/4242?headless=true&product=" +
                      encoded);
    }
    // Decoding has to give back exactly the same bytes, so the product can be recovered whole from
    // the address.
    const auto decoded = platform::base64Decode(encoded);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(std::string(decoded->begin(), decoded->end()), json);
}

// Counts each write, even one that stores the value already held. This tells an identifier left
// alone from one written again.
struct FakeIdentity final : BatchIdentifierRepositoryProtocol {
    std::optional<std::string> customUserId() const override { return current; }
    void setCustomUserId(std::optional<std::string> identifier) override {
        current = identifier;
        ++writes;
    }
    std::optional<std::string> current;
    int writes = 0;
};

TEST(ForumWebViewUseCase, ForumStates) {
    struct Case {
        const char* name;
        std::optional<std::string> state;  // JSON; none for a script error
        std::optional<std::string> before;
        std::optional<std::string> after;
        int writes;
    };
    // Id 5 is stored as QZ5. A current user who is logged out, or whose id is missing, text or
    // fractional, clears the identifier. A state without a current user, one that is not an
    // object, or a script error leaves it untouched with no write. Zero and negative ids are
    // accepted. The largest id, 18446744073709551615, is the top of the unsigned 64-bit range, so
    // reading it as signed would change it.
    const Case cases[] = {
        {"logged out", R"({"currentUser":{"isLogged":false,"account":{"id":5}}})", "QZ5", std::nullopt, 1},
        {"logged in, already set", R"({"currentUser":{"isLogged":true,"account":{"id":5}}})", "QZ5", "QZ5", 0},
        {"logged in", R"({"currentUser":{"isLogged":true,"account":{"id":5}}})", std::nullopt, "QZ5", 1},
        {"no flag is no logout", R"({"currentUser":{"account":{"id":5}}})", std::nullopt, "QZ5", 1},
        {"empty user clears", R"({"currentUser":{}})", "QZ5", std::nullopt, 1},
        {"empty state", "{}", "QZ5", "QZ5", 0},
        {"id as text", R"({"currentUser":{"account":{"id":"5"}}})", "QZ5", std::nullopt, 1},
        {"id with a fraction", R"({"currentUser":{"account":{"id":5.5}}})", "QZ5", std::nullopt, 1},
        {"id zero", R"({"currentUser":{"account":{"id":0}}})", "QZ5", "QZ0", 1},
        {"negative id", R"({"currentUser":{"account":{"id":-3}}})", "QZ5", "QZ-3", 1},
        {"largest id", R"({"currentUser":{"account":{"id":18446744073709551615}}})", std::nullopt,
         "QZ18446744073709551615", 1},
        {"null", "null", "QZ5", "QZ5", 0},
        {"a number", "5", "QZ5", "QZ5", 0},
        {"script error", std::nullopt, "QZ5", "QZ5", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new identity for each row, so the writes start from zero and nothing is inherited from
        // the row before.
        auto identity = std::make_shared<FakeIdentity>();
        identity->current = c.before;
        ForumWebViewUseCase useCase(identity);
        if (c.state) {
            useCase.updateUserIdentifierIfNeeded(platform::JsonValue::parse(*c.state), std::nullopt);
        } else {
            useCase.updateUserIdentifierIfNeeded(std::nullopt, std::string("SyntaxError"));
        }
        EXPECT_EQ(identity->current, c.after);
        // The value alone is not enough: an already stored QZ5 must end as QZ5 with 0 writes, so
        // an equal identifier is not sent again.
        EXPECT_EQ(identity->writes, c.writes);
    }
}

}  // namespace
}  // namespace quorva
