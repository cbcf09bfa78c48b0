/*
 * Checks the shared number formats, each reached by name, by writing the same value through five
 * of them and comparing the texts. The table also sends each value through the short money
 * formatter, which must agree with the whole-euro format. Further tests cover values that are not
 * finite, which give no text, and the identity of the shared objects.
 */
#include "designsystem/core/CurrencyFormatter.h"
#include "designsystem/core/NumberFormatter.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace ZNTDesignSystem {
namespace {

// The no-break space before the euro sign. The thousands in the expected texts are separated by an
// ordinary space, which looks the same on screen.
const std::string NBSP = "\u00A0";

// One value and its text in each format. The strings are filled by position, so a new row must
// keep the order of the fields.
struct NumberCase {
    const char* name;
    double value;
    std::string twoDigitsGrouped;
    std::string twoDigits;
    std::string upToTwoDigits;
    std::string integer;
    std::string euros;
};

// Names the row and its value in failure messages, where GoogleTest would otherwise print raw
// bytes.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name << " (" << c.value << ")"; }

class SharedNumberFormats : public ::testing::TestWithParam<NumberCase> {};

TEST_P(SharedNumberFormats, WriteFrenchFigures_ThousandsApartWithAnOrdinarySpace) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(NumberFormatter::decimalTwoDigitsGrouped().string(c.value), c.twoDigitsGrouped);
    // Despite the shorter name, this format separates thousands too: its expected text equals the
    // grouped one in each row of the table.
    EXPECT_EQ(NumberFormatter::decimalTwoDigits().string(c.value), c.twoDigits);
    // Two decimals at most and none required, so trailing zeros go: 1.5 gives 1,5 and 2 gives 2.
    EXPECT_EQ(NumberFormatter::decimalUpToTwoDigits().string(c.value), c.upToTwoDigits);
    EXPECT_EQ(NumberFormatter::integerGrouped().string(c.value), c.integer);
    EXPECT_EQ(NumberFormatter::euroNoDecimals().string(c.value), c.euros);
    // The whole-euro money formatter is the same format under its own name.
    EXPECT_EQ(ShortCurrencyFormatter::string(c.value), c.euros);
}

// The rows cover rounding and grouping together. 999.999 rounds up to 1000 and so gains a
// separator that its integer part did not call for. Ties go to the even digit: 1.5 and 2.5 both
// give 2, 3.5 gives 4, 12.125 gives 12,12 and -25000.5 gives -25 000. A value that is not a tie
// goes to the nearest, so 1234.56 gives 1 235.
INSTANTIATE_TEST_SUITE_P(
    Samples, SharedNumberFormats,
    ::testing::Values(
        NumberCase{"OneAndAHalf", 1.5, "1,50", "1,50", "1,5", "2", "2" + NBSP + "€"},
        NumberCase{"Two", 2, "2,00", "2,00", "2", "2", "2" + NBSP + "€"},
        NumberCase{"Zero", 0, "0,00", "0,00", "0", "0", "0" + NBSP + "€"},
        NumberCase{"Negative", -3.456, "-3,46", "-3,46", "-3,46", "-3", "-3" + NBSP + "€"},
        NumberCase{"HalfToEvenDown", 2.5, "2,50", "2,50", "2,5", "2", "2" + NBSP + "€"},
        NumberCase{"HalfToEvenUp", 3.5, "3,50", "3,50", "3,5", "4", "4" + NBSP + "€"},
        NumberCase{"HalfCentToEven", 12.125, "12,12", "12,12", "12,12", "12", "12" + NBSP + "€"},
        NumberCase{"JustBelowAThousand", 999.999, "1 000,00", "1 000,00", "1 000", "1 000", "1 000" + NBSP + "€"},
        NumberCase{"AThousand", 1000, "1 000,00", "1 000,00", "1 000", "1 000", "1 000" + NBSP + "€"},
        NumberCase{"CombinedOdds", 1234.56, "1 234,56", "1 234,56", "1 234,56", "1 235", "1 235" + NBSP + "€"},
        NumberCase{"NegativeThousands", -25000.5, "-25 000,50", "-25 000,50", "-25 000,5", "-25 000",
                   "-25 000" + NBSP + "€"},
        NumberCase{"Millions", 1234567.891, "1 234 567,89", "1 234 567,89", "1 234 567,89", "1 234 568",
                   "1 234 568" + NBSP + "€"},
        // Beyond what is written digit by digit: the same text from ICU.
        NumberCase{"Quadrillion", 1e15, "1 000 000 000 000 000,00", "1 000 000 000 000 000,00",
                   "1 000 000 000 000 000", "1 000 000 000 000 000", "1 000 000 000 000 000" + NBSP + "€"}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

TEST(SharedNumberFormats, GiveNoTextForWhatIsNotANumber) {
    for (const double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(NumberFormatter::decimalTwoDigitsGrouped().string(value), std::nullopt);
        // The sign is flipped so that negative infinity is tried as well. A negated NaN is still a
        // NaN.
        EXPECT_EQ(NumberFormatter::euroNoDecimals().string(-value), std::nullopt);
    }
}

TEST(SharedNumberFormats, EachNameIsOneObject) {
    // Comparing addresses shows that a name returns the same object on repeated calls, not an
    // equal copy.
    EXPECT_EQ(&NumberFormatter::decimalTwoDigitsGrouped(), &NumberFormatter::decimalTwoDigitsGrouped());
    EXPECT_EQ(&NumberFormatter::euroNoDecimals(), &NumberFormatter::euroNoDecimals());
    // The two formats give equal texts in the table above but remain separate objects.
    EXPECT_NE(&NumberFormatter::decimalTwoDigits(), &NumberFormatter::decimalTwoDigitsGrouped());
}

}  // namespace
}  // namespace ZNTDesignSystem
