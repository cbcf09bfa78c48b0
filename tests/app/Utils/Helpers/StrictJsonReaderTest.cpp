// Whole numbers from the backend's JSON: what a signed 64-bit integer holds, and nothing that
// would wrap or round into one.
#include "app/Utils/Helpers/StrictJsonReader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

namespace quorva::test {
namespace {

TEST(StrictJsonReader, WholeNumber_OnlyWhatASigned64BitIntegerHolds) {
    struct Case {
        const char* json;
        std::optional<std::int64_t> expected;
    };
    // Values above the signed maximum would turn negative in a plain cast: 18446744073709551615
    // would become -1 and 18446744073709551516 would become -100. "12.0" and "1e3" are whole in
    // value but parsed as floating point, so they are refused as well.
    const Case cases[] = {
        {"1250", 1250},
        {"-5", -5},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"18446744073709551516", std::nullopt},
        {"12.0", std::nullopt},
        {"1e3", std::nullopt},
        {"\"12\"", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(StrictJsonReader::wholeNumber(nlohmann::json::parse(c.json)), c.expected);
    }
}

TEST(StrictJsonReader, Integer_RefusesWhatDoesNotFitAsCorruptAndOtherTypesAsMismatched) {
    // Gives the error's text, or "read" when nothing was thrown, so that success and both failures
    // compare as strings. An exception of another type is not caught and fails the test.
    const auto message = [](const char* json) -> std::string {
        try {
            StrictJsonReader::integer(nlohmann::json::parse(json), "[0].id");
        } catch (const StrictJsonReader::DecodingError& error) {
            return error.text;
        }
        return "read";
    };
    EXPECT_EQ(message("42"), "read");
    // The path passed in, "[0].id", comes back in both messages. A whole number that is too large
    // is reported as corrupt data, while 4.5 is reported as the wrong type.
    EXPECT_EQ(message("18446744073709551615"), "dataCorrupted([0].id: number does not fit in Int)");
    EXPECT_EQ(message("4.5"), "typeMismatch(Int, [0].id)");
}

}  // namespace
}  // namespace quorva::test
