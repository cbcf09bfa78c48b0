#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

// One level of the combi-boost grid: a number of selections and its boost in percent.
struct CombiBoostGridLevelDataModel {
    std::int64_t level = 0;
    double percentage = 0;
    std::optional<std::string> gridId;

    bool operator==(const CombiBoostGridLevelDataModel&) const = default;
};

}  // namespace quorva
