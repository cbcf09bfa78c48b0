#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// A competition of the sports tab.
struct CompetitionDataModel {
    std::int64_t id = 0;
    std::string comp;
    std::int64_t sportRef = 0;
    std::int64_t compOrder = 0;
    std::string compFlag;

    bool operator==(const CompetitionDataModel&) const = default;
};

}  // namespace quorva
