/*
 * Checks a JSON reader that limits how deep a document may nest and reports bad input as a failed
 * result instead of throwing. The first test stays on either side of the limit, and the second
 * covers malformed text within it. The variant that returns a discarded value must accept and
 * refuse the same documents.
 */
#include "platform/storage/BoundedJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace platform {
namespace {

std::string nestedArrays(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(BoundedJson, Parse_RefusesNestingPastTheLimitWithAClearError) {
    // Arrays and objects add up: the mixed case has 200 + 1 + 60 = 261 levels, over the limit of
    // 256, though neither run of arrays reaches it alone. The unclosed case is reported as too
    // deep, not as malformed.
    const struct {
        const char* name;
        std::string text;
        bool accepted;
    } cases[] = {
        {"at the limit", nestedArrays(BoundedJson::kMaxDepth), true},
        {"one past the limit", nestedArrays(BoundedJson::kMaxDepth + 1), false},
        {"objects count as arrays do", std::string(200, '[') + "{\"a\":" + nestedArrays(60) + "}" + std::string(200, ']'),
         false},
        {"brackets inside texts do not count", "[\"" + std::string(1000, '[') + "\\\"{{\"]", true},
        {"a 100 KB document 50,000 deep", std::string(50'000, '[') + std::string(50'000, ']'), false},
        {"unclosed 50,000 deep", std::string(50'000, '{'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = BoundedJson::parse(c.text);
        EXPECT_EQ(parsed.isSuccess(), c.accepted);
        if (!c.accepted) {
            EXPECT_NE(parsed.error().find("nested deeper than 256"), std::string::npos) << parsed.error();
        }
        EXPECT_EQ(BoundedJson::parseOrDiscarded(c.text).is_discarded(), !c.accepted);
    }
}

TEST(BoundedJson, Parse_ReportsMalformedTextAndNeverThrows) {
    for (const std::string text : {"", "{\"a\": tru", "[1,]", "\"\x80\xff\"", "{} trailing"}) {
        SCOPED_TRACE(text);
        // Starts as a success, so a call that threw and assigned nothing would still fail the
        // check below.
        Result<JsonValue, std::string> parsed = ok(JsonValue());
        EXPECT_NO_THROW(parsed = BoundedJson::parse(text));
        ASSERT_TRUE(parsed.isFailure());
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the error begins with the prefix.
        EXPECT_EQ(parsed.error().rfind("invalid JSON: ", 0), 0u) << parsed.error();
    }
    EXPECT_EQ(BoundedJson::parse(R"({"a": [1, {"b": "]"}]})").value()["a"][1]["b"], "]");
}

}  // namespace
}  // namespace platform
