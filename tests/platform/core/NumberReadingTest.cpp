/*
 * Checks that number texts are read whole or refused: one optional sign, no blanks, no trailing
 * characters, and no value outside the target type.
 */
#include "platform/core/NumberReading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace platform {
namespace {

TEST(NumberReading, Integer_OneOptionalSignThenDigitsOnly) {
    // An empty pair of braces means the text must be refused. 9223372036854775808 is one more than
    // the largest 64-bit value, so it is accepted with a minus sign only.
    const struct {
        const char* text;
        std::optional<std::int64_t> value;
    } cases[] = {
        {"42", 42},        {"+42", 42},  {"-42", -42},  {"+0", 0},         {"-0", 0},
        {"007", 7},        {"", {}},     {"+", {}},     {"-", {}},         {"+-1", {}},
        {"-+1", {}},       {"++1", {}},  {"--1", {}},   {" 1", {}},        {"1 ", {}},
        {"1.0", {}},       {"0x10", {}}, {"12a", {}},   {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", {}},     {"-9223372036854775808", INT64_MIN},
    };
    for (const auto& c : cases) {
        // The quotes make leading and trailing blanks visible in a failure message.
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(NumberReading::integer<std::int64_t>(c.text), c.value);
    }
    EXPECT_EQ(NumberReading::integer<std::int32_t>("+2147483647"), INT32_MAX);
    EXPECT_EQ(NumberReading::integer<std::int32_t>("2147483648"), std::nullopt);
    // An unsigned target refuses the minus sign instead of wrapping to its largest value.
    EXPECT_EQ(NumberReading::integer<std::uint64_t>("-1"), std::nullopt);
}

TEST(NumberReading, Decimal_OneOptionalSignThenTheNumber) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1.5", 1.5}, {"+1.5", 1.5}, {"-1.5", -1.5}, {"+.5", 0.5}, {"2e3", 2000.0}, {"+2E-1", 0.2},
        {"", {}},     {"+", {}},     {"+-1.5", {}},  {"1,5", {}},  {" 1.5", {}},   {"1.5x", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(NumberReading::decimal(c.text), c.value);
    }
    // A refused text would become 0, which is not infinite, so the check fails in that case too.
    EXPECT_TRUE(std::isinf(NumberReading::decimal("+inf").value_or(0)));
}

}  // namespace
}  // namespace platform
