#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// Snapshot of a competition row of the offer database.
struct CompDataModel {
    std::int64_t compId = 0;
    std::string comp;
    std::int64_t compOrder = 0;
    std::int64_t sportRef = 0;
    std::string compFlag;

    bool operator==(const CompDataModel&) const = default;
};

}  // namespace quorva
