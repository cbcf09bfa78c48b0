#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace ZNTDesignSystem {

// The app's shared number formats, one object per name, made on first use and then shared by
// every screen: French figures (comma decimals, thousands apart with one ordinary space)
// whatever the machine's locale. Safe from any thread.
class NumberFormatter {
public:
    // "1 234,50": odds and totals.
    static const NumberFormatter& decimalTwoDigitsGrouped();
    // "1 234,50", "2,00".
    static const NumberFormatter& decimalTwoDigits();
    // "1,5", "2", "12,25": percentages.
    static const NumberFormatter& decimalUpToTwoDigits();
    // "1 235".
    static const NumberFormatter& integerGrouped();
    // "1 235 €", the locale's no-break space before the sign.
    static const NumberFormatter& euroNoDecimals();

    // Half-to-even at the kept decimals; absent for a value that is not finite.
    std::optional<std::string> string(double value) const;

    ~NumberFormatter();
    NumberFormatter(const NumberFormatter&) = delete;
    NumberFormatter& operator=(const NumberFormatter&) = delete;

private:
    NumberFormatter(int minimumFractionDigits, int maximumFractionDigits, bool euros);

    struct Icu;
    // Only figures of 1e15 and more go through ICU; its formatter is made then.
    const Icu* icu() const;

    int m_minimumFractionDigits;
    int m_maximumFractionDigits;
    bool m_euros;
    mutable std::once_flag m_icuOnce;
    mutable std::unique_ptr<Icu> m_icu;
};

}  // namespace ZNTDesignSystem
