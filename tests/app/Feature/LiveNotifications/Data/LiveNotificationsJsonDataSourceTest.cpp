// The bundled list of sports and notification types: all or nothing, in the file's order.
#include "app/Feature/LiveNotifications/Data/LiveNotificationsJsonDataSource.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using Sports = std::vector<LiveNotificationsSportDataModel>;

// One input of decode and its outcome. The name is shown in the failure trace.
struct DecodeCase {
    const char* name;
    std::string json;
    std::optional<Sports> expected;  // none: refused
};

// A complete, valid type. It is used twice in a row in one case to show that duplicates are not
// merged.
const std::string kType = R"({"id": "a", "label": "A", "icon": "bellOn", "isEnabledByDefault": true})";

// Wraps the given fields in a sport whose id and name are valid, so a refusal can come only from
// the fields passed in.
std::string sport(const std::string& fields) { return R"({"sportId": 1, "sportName": "Foot", )" + fields + "}"; }

TEST(LiveNotificationsJsonDataSource, Decode_AllOrNothing) {
    // Each refused row breaks one thing. 9223372036854775808 is 2^63, one more than a signed
    // 64-bit integer holds. The last row is an empty list padded with kMaxFileSize spaces, so with
    // its two brackets it is 2 bytes over the bound and is refused for its size, not its syntax.
    // The unknown key "extra" in an accepted row is ignored.
    const std::vector<DecodeCase> cases{
        {"empty list", "[]", Sports{}},
        {"order and duplicates kept",
         R"([{"sportId": 2, "sportName": "B", "notifications": []},
             {"sportId": 1, "sportName": "A", "notifications": [)" + kType + "," + kType +
             R"(, {"id": "b", "label": "B", "icon": "x", "isEnabledByDefault": false, "extra": 3}]},
             {"sportId": 2, "sportName": "B", "notifications": []}])",
         Sports{{2, "B", {}},
                {1, "A", {{"a", "A", "bellOn", true}, {"a", "A", "bellOn", true}, {"b", "B", "x", false}}},
                {2, "B", {}}}},
        {"negative sport id", R"([{"sportId": -3, "sportName": "N", "notifications": []}])", Sports{{-3, "N", {}}}},
        {"a type without icon", "[" + sport(R"("notifications": [{"id": "a", "label": "A", "isEnabledByDefault": true}])") + "]",
         std::nullopt},
        {"a default given as text", "[" + sport(R"("notifications": [{"id": "a", "label": "A", "icon": "i", "isEnabledByDefault": "true"}])") + "]",
         std::nullopt},
        {"a sport id given as text", R"([{"sportId": "1", "sportName": "A", "notifications": []}])", std::nullopt},
        {"a fractional sport id", R"([{"sportId": 1.5, "sportName": "A", "notifications": []}])", std::nullopt},
        {"a sport id past the signed range", R"([{"sportId": 9223372036854775808, "sportName": "A", "notifications": []}])",
         std::nullopt},
        {"no notifications", R"([{"sportId": 1, "sportName": "A"}])", std::nullopt},
        {"notifications not a list", "[" + sport(R"("notifications": {})") + "]", std::nullopt},
        {"one good sport, one bad", "[" + sport(R"("notifications": [])") + R"(, {"sportName": "B", "notifications": []}])",
         std::nullopt},
        {"an object at the top", R"({"sportId": 1})", std::nullopt},
        {"not JSON", "[{", std::nullopt},
        {"nested past the bound", std::string(64, '[') + std::string(64, ']'), std::nullopt},
        {"larger than the bound", "[" + std::string(LiveNotificationsJsonDataSource::kMaxFileSize, ' ') + "]", std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const auto decoded = LiveNotificationsJsonDataSource::decode(row.json);
        // An assertion and not an expectation: value() below may be read only on success. The
        // first mismatch therefore ends the test and the later rows do not run. The error text is
        // read only when there is one.
        ASSERT_EQ(decoded.isSuccess(), row.expected.has_value()) << (decoded.isFailure() ? decoded.error() : "");
        if (row.expected) {
            EXPECT_EQ(decoded.value(), *row.expected);
        }
    }
}

// Reads the real bundled resource instead of a sample. It checks only that the list decodes and
// has at least one sport, so changing its entries does not break this test.
TEST(LiveNotificationsJsonDataSource, TheBundledListIsUsable) {
    const auto sports = LiveNotificationsJsonDataSource().getDefaultNotificationsBySport();
    ASSERT_TRUE(sports);
    EXPECT_FALSE(sports->empty());
}

}  // namespace
}  // namespace quorva::test
