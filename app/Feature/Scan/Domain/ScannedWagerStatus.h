#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// What a scanned ticket turned out to be, as the scanner shows and tracks it.
struct ScannedWagerStatus {
    enum class Kind { win, winWithNoGain, lose, expired, canceled, ongoing, wrongTicket, error };

    Kind kind = Kind::error;
    // For `win` only.
    std::int64_t winningsInCents = 0;

    static ScannedWagerStatus win(std::int64_t cents) { return {Kind::win, cents}; }
    static ScannedWagerStatus of(Kind kind) { return {kind, 0}; }

    // "lose", "win(winningsInCents: 1250)".
    std::string description() const;

    bool operator==(const ScannedWagerStatus&) const = default;
};

}  // namespace quorva
