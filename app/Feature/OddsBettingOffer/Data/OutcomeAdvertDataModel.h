#pragma once

#include "app/Data/Source/Sqlite/OutComeDataModel.h"

#include <cstdint>

namespace quorva {

// An outcome shown by an advert, with where it belongs.
struct OutcomeAdvertDataModel {
    OutComeDataModel outcome;
    std::int64_t eventId = 0;
    std::int64_t marketId = 0;

    bool operator==(const OutcomeAdvertDataModel&) const = default;
};

}  // namespace quorva
