#pragma once

#include "app/Feature/Scan/Domain/ScannedWagerStatus.h"

#include <optional>
#include <string>

namespace quorva {

// The five looks of a ticket's result.
enum class ScanPopinStyle { ongoing, win, lose, warning, error };

// One result as the scanner shows it: its look, its text and, for a win, the amount.
struct ScanPopinUIModel {
    ScanPopinStyle style = ScanPopinStyle::error;
    std::string body;
    std::optional<std::string> amount;

    static ScanPopinUIModel make(const ScannedWagerStatus& status);
    // "- -" unless more than a cent; whole euros without decimals.
    static std::string amountText(std::int64_t winningsInCents);

    static std::string title(ScanPopinStyle style);
    static const char* titleColor(ScanPopinStyle style);
    static const char* headerColor(ScanPopinStyle style);
    static const char* picture(ScanPopinStyle style);

    bool operator==(const ScanPopinUIModel&) const = default;
};

}  // namespace quorva
