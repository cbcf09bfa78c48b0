#include "designsystem/core/CurrencyFormatter.h"
#include "designsystem/core/DecimalFormatter.h"

#include <gtest/gtest.h>

#include <unicode/locid.h>

#include <ostream>
#include <string>

namespace ZNTDesignSystem {
namespace {

// The space before the euro sign is the locale's no-break space; thousands are separated
// by an ordinary space.
const std::string NBSP = "\u00A0";
const std::string NNBSP = "\u202F";

struct MoneyCase {
    double amount;
    std::string minimum2;
    std::string minimum0;
    std::string whole;
};

void PrintTo(const MoneyCase& c, std::ostream* os) {
    *os << c.amount;
}

std::string caseName(const ::testing::TestParamInfo<MoneyCase>& info) {
    std::string name = "amount_" + std::to_string(static_cast<long long>(info.param.amount * 1000));
    return name;
}

class MoneyTable : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyTable, CurrencyFormatters_FormatEurosTheFrenchWay) {
    const MoneyCase& c = GetParam();
    EXPECT_EQ(CurrencyFormatter::string(c.amount, 2), c.minimum2);
    EXPECT_EQ(CurrencyFormatter::string(c.amount, 0), c.minimum0);
    EXPECT_EQ(ShortCurrencyFormatter::string(c.amount), c.whole);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, MoneyTable,
    ::testing::Values(MoneyCase{1234.5, "1 234,50" + NBSP + "€", "1 234,5" + NBSP + "€", "1 234" + NBSP + "€"},
                      MoneyCase{12, "12,00" + NBSP + "€", "12" + NBSP + "€", "12" + NBSP + "€"},
                      MoneyCase{0.5, "0,50" + NBSP + "€", "0,5" + NBSP + "€", "0" + NBSP + "€"},
                      MoneyCase{1234567.891, "1 234 567,89" + NBSP + "€", "1 234 567,89" + NBSP + "€",
                                "1 234 568" + NBSP + "€"},
                      MoneyCase{0, "0,00" + NBSP + "€", "0" + NBSP + "€", "0" + NBSP + "€"},
                      MoneyCase{1000000, "1 000 000,00" + NBSP + "€", "1 000 000" + NBSP + "€",
                                "1 000 000" + NBSP + "€"}),
    caseName);

TEST(CurrencyFormatter, RoundsHalfToEven_WithoutDecimals) {
    EXPECT_EQ(ShortCurrencyFormatter::string(2.5), "2" + NBSP + "€");
    EXPECT_EQ(ShortCurrencyFormatter::string(3.5), "4" + NBSP + "€");
    EXPECT_EQ(CurrencyFormatter::string(0.125), "0,12" + NBSP + "€");
}

TEST(CurrencyFormatter, EachCallKeepsItsOwnDecimals_AfterAnotherCallerAskedForNone) {
    EXPECT_EQ(CurrencyFormatter::string(12, 0), "12" + NBSP + "€");
    EXPECT_EQ(CurrencyFormatter::string(12), "12,00" + NBSP + "€");
    EXPECT_EQ(CurrencyFormatter::stringDroppingWholeCents(12), "12" + NBSP + "€");
    EXPECT_EQ(CurrencyFormatter::stringDroppingWholeCents(12.3), "12,30" + NBSP + "€");
}

TEST(CurrencyFormatter, NegativeAndNonFiniteAmounts) {
    const auto negative = CurrencyFormatter::string(-5);
    ASSERT_TRUE(negative.has_value());
    EXPECT_NE(negative->find("5,00" + NBSP + "€"), std::string::npos);
    EXPECT_NE(negative->rfind("-", 0), std::string::npos) << *negative;
    EXPECT_EQ(CurrencyFormatter::string(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    EXPECT_EQ(ShortCurrencyFormatter::string(std::numeric_limits<double>::infinity()), std::nullopt);
}

TEST(CurrencyFormatter, IgnoresTheMachineLocale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale previous = icu::Locale::getDefault();
    icu::Locale::setDefault(icu::Locale("en_US"), status);
    EXPECT_EQ(CurrencyFormatter::string(1234.5), "1 234,50" + NBSP + "€");
    EXPECT_EQ(DecimalFormatter::string(1234.5), "1" + NNBSP + "234,50");
    icu::Locale::setDefault(previous, status);
}

TEST(DecimalFormatter, CommaSeparator_WithTheDecimalsAsked) {
    struct Case {
        double value;
        int minimum;
        std::string expected;
    };
    for (const Case& c : {Case{2, 2, "2,00"}, Case{1.5, 2, "1,50"}, Case{1.2345, 2, "1,234"},
                          Case{1.5, 0, "1,5"}, Case{3, 0, "3"}, Case{1.25, 4, "1,2500"},
                          Case{12345.5, 2, "12" + NNBSP + "345,50"}}) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(DecimalFormatter::string(c.value, c.minimum), c.expected);
    }
}

}  // namespace
}  // namespace ZNTDesignSystem
