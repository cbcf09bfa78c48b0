#pragma once

#include <optional>
#include <string>

namespace ZNTDesignSystem {

// Decimal numbers with a comma, in French: 2 -> "2,00", 1.5 -> "1,50", 1234.5 -> "1 234,50"
// (narrow no-break space between thousands). Stateless; decimals are the caller's choice.
class DecimalFormatter {
public:
    static constexpr int kDefaultMaximumFractionDigits = 3;

    // Keeps at least minimumFractionDigits and at most max(3, minimumFractionDigits).
    static std::optional<std::string> string(double value, int minimumFractionDigits = 2);
};

}  // namespace ZNTDesignSystem
