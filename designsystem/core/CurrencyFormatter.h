#pragma once

#include <optional>
#include <string>

namespace ZNTDesignSystem {

// Euros the French way whatever the machine's locale: "1 234,50 €", an ordinary space
// between thousands, the locale's no-break space before the sign, half-to-even rounding.
// Stateless: each call says how many decimals it wants, so no caller inherits another's.
class CurrencyFormatter {
public:
    static constexpr int kMaximumFractionDigits = 2;

    // minimumFractionDigits is clamped to [0, 2]; 0 drops ",00" from whole amounts only.
    static std::optional<std::string> string(double amount, int minimumFractionDigits = 2);

    // 2 decimals, or none when the amount is whole (limits and validated bets show "12 €").
    static std::optional<std::string> stringDroppingWholeCents(double amount);
};

// Whole euros: "1 235 €".
class ShortCurrencyFormatter {
public:
    static std::optional<std::string> string(double amount);
};

}  // namespace ZNTDesignSystem
