#pragma once

#include "app/Feature/TombraSports/Data/Remote/TombraSportsReportEstimAmountDataModel.h"
#include "platform/core/Result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

// One prize division of the estimated-shares answer.
struct TombraSportsReportEstimDataModel {
    static constexpr std::size_t kMaxBodyBytes = 256 * 1024;
    static constexpr std::size_t kMaxDivisions = 64;
    static constexpr std::size_t kMaxAmounts = 16;

    std::int64_t division = 0;
    std::optional<std::int64_t> singleBetCount;
    std::optional<std::vector<TombraSportsReportEstimAmountDataModel>> estimatedAmounts;

    // The answer's array of divisions. Unknown keys are ignored; a missing "division", a value
    // of the wrong type, null where a value is required, or a body past the limits refuses the
    // whole answer with the reason.
    static platform::Result<std::vector<TombraSportsReportEstimDataModel>, std::string> decode(std::string_view body);

    bool operator==(const TombraSportsReportEstimDataModel&) const = default;
};

}  // namespace quorva
