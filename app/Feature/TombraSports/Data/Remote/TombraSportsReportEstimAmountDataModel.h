#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

// One estimated amount: `value` in units of 10^-scale of the currency.
struct TombraSportsReportEstimAmountDataModel {
    std::optional<std::int64_t> value;
    std::optional<std::string> currency;
    std::optional<std::int64_t> scale;

    bool operator==(const TombraSportsReportEstimAmountDataModel&) const = default;
};

}  // namespace quorva
