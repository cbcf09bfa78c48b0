#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// A grid type offered by the results' type filter: its id and its pictogram name.
struct TombraSportsResultsTypeListUIModel {
    std::int64_t id = 0;
    // "tombra_<id>"
    std::string picto;
    // The type's name, shown where its pictogram is missing; not part of the identity.
    std::string label{};

    bool operator==(const TombraSportsResultsTypeListUIModel& other) const {
        return id == other.id && picto == other.picto;
    }
};

}  // namespace quorva
