/*
 * Checks the text that the money and decimal formatters give for French amounts, first against
 * hand-written strings and then against ICU. The table cases pin down separators and minimum
 * decimals, and the single tests cover ties, calls with different decimals, values that are not
 * finite and the process locale. The comparison test builds its own ICU formatters through
 * icuFormatter, keeps them in icuFrench, and feeds a large list of amounts through both sides. The
 * money text has an ordinary space between thousands, while the decimal text has the narrow
 * no-break space.
 */
#include "designsystem/core/CurrencyFormatter.h"
#include "designsystem/core/DecimalFormatter.h"

#include <gtest/gtest.h>

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>

#include <algorithm>
#include <iomanip>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace ZNTDesignSystem {
namespace {

// The space before the euro sign is the locale's no-break space; thousands are separated
// by an ordinary space.
const std::string NBSP = "\u00A0";
// The narrow no-break space that DecimalFormatter puts between thousands. It looks like the
// ordinary space of the money strings, so expected values spell it by name.
const std::string NNBSP = "\u202F";

// One amount with the three texts expected for it. The fields are filled by position and the three
// strings share a type, so a swapped pair still compiles and shows up only as a failing test.
struct MoneyCase {
    double amount;
    std::string minimum2;
    std::string minimum0;
    std::string whole;
};

// GoogleTest finds this by argument lookup and prints the amount on a failure instead of the raw
// bytes of the struct.
void PrintTo(const MoneyCase& c, std::ostream* os) {
    *os << c.amount;
}

// Builds the test name from the amount in thousandths, since a name may hold only letters, digits
// and underscores: 0.5 becomes amount_500 and 12 becomes amount_12000. A negative amount would
// bring in a minus sign, and two amounts equal down to the thousandth would collide, so neither
// fits in this table.
std::string caseName(const ::testing::TestParamInfo<MoneyCase>& info) {
    std::string name = "amount_" + std::to_string(static_cast<long long>(info.param.amount * 1000));
    return name;
}

class MoneyTable : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyTable, CurrencyFormatters_FormatEurosTheFrenchWay) {
    const MoneyCase& c = GetParam();
    EXPECT_EQ(CurrencyFormatter::string(c.amount, 2), c.minimum2);
    // A minimum of 0 drops trailing zeros but still allows two decimals: 1234.5 keeps its 5, 12
    // loses its cents, and 1234567.891 is cut to 89 hundredths as with a minimum of 2.
    EXPECT_EQ(CurrencyFormatter::string(c.amount, 0), c.minimum0);
    // Whole euros are rounded, ties going to the even digit, so 1234.5 gives 1 234 and 0.5 gives
    // 0.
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

// These values are exact in binary, so they are true ties: 2.5 goes down to 2, 3.5 goes up to 4,
// and 0.125 goes to 0,12 because 2 is the even neighbour.
TEST(CurrencyFormatter, RoundsHalfToEven_WithoutDecimals) {
    EXPECT_EQ(ShortCurrencyFormatter::string(2.5), "2" + NBSP + "€");
    EXPECT_EQ(ShortCurrencyFormatter::string(3.5), "4" + NBSP + "€");
    EXPECT_EQ(CurrencyFormatter::string(0.125), "0,12" + NBSP + "€");
}

// The order matters: the call with no decimals comes first, so a setting left behind by it would
// show in the next call, which relies on the default of two.
TEST(CurrencyFormatter, EachCallKeepsItsOwnDecimals_AfterAnotherCallerAskedForNone) {
    EXPECT_EQ(CurrencyFormatter::string(12, 0), "12" + NBSP + "€");
    EXPECT_EQ(CurrencyFormatter::string(12), "12,00" + NBSP + "€");
    // Cents disappear only when they are zero, and otherwise both digits stay: 12 loses them, but
    // 12.3 is written 12,30 and not 12,3.
    EXPECT_EQ(CurrencyFormatter::stringDroppingWholeCents(12), "12" + NBSP + "€");
    EXPECT_EQ(CurrencyFormatter::stringDroppingWholeCents(12.3), "12,30" + NBSP + "€");
}

// What ICU itself writes in French: euros with an ordinary space between thousands, or plain
// decimals with a comma.
icu::number::LocalizedNumberFormatter icuFormatter(int minimumFractionDigits, int maximumFractionDigits, bool euros) {
    // One status goes through all the ICU calls below. ICU calls do nothing once it holds a
    // failure, so the single check at the end covers the whole chain.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale("fr_FR");
    icu::DecimalFormatSymbols symbols(locale, status);
    if (euros) {
        // Both grouping symbols are replaced, the monetary one and the plain one, so that the
        // space is ordinary whichever of them ICU picks for a currency.
        symbols.setSymbol(icu::DecimalFormatSymbols::kMonetaryGroupingSeparatorSymbol, icu::UnicodeString(u" "));
        symbols.setSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, icu::UnicodeString(u" "));
    } else {
        // Only the decimal sign is set here. Grouping stays as the French locale has it, which is
        // where the narrow no-break space comes from.
        symbols.setSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol, icu::UnicodeString(u","));
    }
    // The rounding mode is stated so that the reference sends ties to the even digit, the rule
    // that the formatters are held to.
    auto formatter = icu::number::NumberFormatter::withLocale(locale)
                         .precision(icu::number::Precision::minMaxFraction(minimumFractionDigits, maximumFractionDigits))
                         .roundingMode(UNUM_ROUND_HALFEVEN)
                         .symbols(symbols);
    if (euros) formatter = formatter.unit(icu::CurrencyUnit(u"EUR", status));
    EXPECT_TRUE(U_SUCCESS(status));
    return formatter;
}

// Gives ICU's text for an amount. The formatter for each combination of decimals and currency is
// built once and reused, because the comparison test asks for thousands of texts with only six
// combinations.
std::string icuFrench(double amount, int minimumFractionDigits, int maximumFractionDigits, bool euros) {
    static std::map<std::tuple<int, int, bool>, icu::number::LocalizedNumberFormatter> formatters;
    const auto key = std::make_tuple(minimumFractionDigits, maximumFractionDigits, euros);
    auto found = formatters.find(key);
    if (found == formatters.end()) {
        found = formatters.emplace(key, icuFormatter(minimumFractionDigits, maximumFractionDigits, euros)).first;
    }
    UErrorCode status = U_ZERO_ERROR;
    std::string text;
    // toUTF8String appends to its argument, so the text has to start empty.
    found->second.formatDouble(amount, status).toString(status).toUTF8String(text);
    EXPECT_TRUE(U_SUCCESS(status));
    return text;
}

// Money and decimals are written without ICU's general formatter; every byte must stay what
// ICU writes.
TEST(CurrencyFormatter, WritesWhatIcuWrites) {
    // Besides zeros, negatives and very large or tiny values, the list holds ties that a double
    // cannot store exactly. 1.015 is stored slightly below its decimal form, so rounding the
    // stored value would give 1,01, while rounding the shortest decimal sees a tie and gives 1,02.
    std::vector<double> amounts = {0, -0.0, 0.5, 1, 12.5, 999.99, 1000, 1234567.89, -12.5, -0.001, -1234.565,
                                   // halves, ties to even on the shortest decimal
                                   0.005, 0.015, 0.025, 0.125, 0.135, 1.005, 1.015, 2.675, 999.995, 9999.995, 0.995,
                                   1.2345, 1.0005, 2.0015, 9.9995, 99999.99951,
                                   0.1 + 0.2, 1.0 / 3, 2.0 / 3, 1e-7, 1e-300, 123456789012.345, 999999999999999.0,
                                   1e15, 1e20};
    // Every cent and half cent up to 50 €, and odds times stakes as the cart computes them.
    for (int halfCents = 0; halfCents <= 10000; ++halfCents) amounts.push_back(halfCents * 0.005);
    // The products carry the rounding noise of real multiplication. The odds run from 1.01 in
    // steps of 0.37 up to about 11.74, which makes 30 odds for each of the 100 stakes.
    for (int stake = 1; stake <= 100; ++stake) {
        for (double odds = 1.01; odds < 12; odds += 0.37) amounts.push_back(odds * stake);
    }
    for (const double amount : amounts) {
        for (const int digits : {0, 1, 2}) {
            // ASSERT stops at the first mismatch instead of reporting thousands, and 17
            // significant digits are enough to identify the exact double that failed.
            ASSERT_EQ(CurrencyFormatter::string(amount, digits), icuFrench(amount, digits, 2, true))
                << std::setprecision(17) << amount << " with at least " << digits << " decimals";
        }
        for (const int digits : {0, 2, 4}) {
            // Decimals are capped at three unless more are asked for: minimums of 0 and 2 allow up
            // to 3, and a minimum of 4 raises the cap to 4, as a minimum above the maximum is not
            // a valid precision.
            ASSERT_EQ(DecimalFormatter::string(amount, digits), icuFrench(amount, digits, std::max(3, digits), false))
                << std::setprecision(17) << amount << " with at least " << digits << " decimals";
        }
    }
}

TEST(CurrencyFormatter, NegativeAndNonFiniteAmounts) {
    const auto negative = CurrencyFormatter::string(-5);
    ASSERT_TRUE(negative.has_value());
    EXPECT_NE(negative->find("5,00" + NBSP + "€"), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the text begins with the minus sign.
    EXPECT_NE(negative->rfind("-", 0), std::string::npos) << *negative;
    EXPECT_EQ(CurrencyFormatter::string(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    EXPECT_EQ(ShortCurrencyFormatter::string(std::numeric_limits<double>::infinity()), std::nullopt);
}

// The ICU default locale belongs to the whole process, so the previous one is put back at the end.
// The checks use EXPECT, which carries on after a failure, so that last step is still reached.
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
    // 1.2345 shows the three-decimal cap together with the tie rule: it lies midway between 1,234
    // and 1,235 and goes to the even 4. With a minimum of 4, 1.25 is padded to 1,2500.
    for (const Case& c : {Case{2, 2, "2,00"}, Case{1.5, 2, "1,50"}, Case{1.2345, 2, "1,234"},
                          Case{1.5, 0, "1,5"}, Case{3, 0, "3"}, Case{1.25, 4, "1,2500"},
                          Case{12345.5, 2, "12" + NNBSP + "345,50"}}) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(DecimalFormatter::string(c.value, c.minimum), c.expected);
    }
}

}  // namespace
}  // namespace ZNTDesignSystem
