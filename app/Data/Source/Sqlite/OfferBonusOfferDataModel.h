#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// One line (selection) of a boosted odds as the boosted-odds screen lists it.
struct OfferBonusOfferDataModel {
    double cote = 0;
    std::string match;
    std::string pronostic;
    std::int64_t sortOrder = 0;
    std::int64_t sportId = 0;

    bool operator==(const OfferBonusOfferDataModel&) const = default;
};

}  // namespace quorva
