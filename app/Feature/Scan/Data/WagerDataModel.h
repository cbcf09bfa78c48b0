#pragma once

#include "app/Feature/Scan/Data/WagerStatusDataModel.h"
#include "platform/core/Result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

// One ticket of a ticket-check answer.
struct WagerDataModel {
    WagerStatusDataModel wagerStatus;
    // Cents.
    std::optional<std::int64_t> wagerWinningsAmount;

    // The most cents an answer may name: the pop-in shows euros from a double,
    // which gives back every amount of 15 digits to the cent and not all longer ones.
    static constexpr std::int64_t kMaxWinningsCents = 999'999'999'999'999;

    bool operator==(const WagerDataModel&) const = default;

    // A JSON array of wagers, in its order. An unknown status code, a missing status, an amount
    // that is not an integer, is negative or is past kMaxWinningsCents, or anything but an array fails the
    // whole answer, with the reason.
    static platform::Result<std::vector<WagerDataModel>, std::string> decodeList(std::string_view json);
};

}  // namespace quorva
