/*
 * Checks how one text reads as a number, as a boolean and as JSON, with a missing text giving 0,
 * false and no JSON.
 */
#include "platform/remoteconfig/RemoteConfigValue.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

TEST(RemoteConfigValueTest, Readings_OfTexts) {
    struct Case {
        std::optional<std::string> text;
        double number;
        bool boolean;
        bool isJson;
    };
    // The readings are independent: \"3 days\" gives 3 from its leading digits and is true, yet is
    // not JSON, and \"true\" is JSON but gives the number 0.
    const Case cases[] = {
        {"12", 12, true, true},     {"1.5", 1.5, true, true},  {"true", 0, true, true},  {"YES", 0, true, false},
        {"0", 0, false, true},      {"false", 0, false, true}, {"", 0, false, false},    {"3 days", 3, true, false},
        {"[\"a\"]", 0, false, true}, {std::nullopt, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or("<none>"));
        const RemoteConfigValue value(c.text, RemoteConfigSource::remote);
        EXPECT_EQ(value.numberValue(), c.number);
        EXPECT_EQ(value.boolValue(), c.boolean);
        EXPECT_EQ(value.jsonValue().has_value(), c.isJson);
    }
}

}  // namespace
}  // namespace platform
