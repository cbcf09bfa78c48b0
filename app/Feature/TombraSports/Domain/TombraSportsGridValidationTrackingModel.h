#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// The five values of the hit sent when a played grid's slip is shown with its code.
struct TombraSportsGridValidationTrackingModel {
    std::int64_t betsCount = 0;
    std::string gridType;
    std::int64_t totalStake = 0;
    std::int64_t doublesCount = 0;
    std::int64_t triplesCount = 0;
    bool operator==(const TombraSportsGridValidationTrackingModel&) const = default;
};

}  // namespace quorva
