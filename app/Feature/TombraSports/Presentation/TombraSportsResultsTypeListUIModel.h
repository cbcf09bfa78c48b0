#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// A grid type offered by the results' type filter: its id and its pictogram name.
struct TombraSportsResultsTypeListUIModel {
    std::int64_t id = 0;
    // "tombra_<id>"
    std::string picto;

    bool operator==(const TombraSportsResultsTypeListUIModel&) const = default;
};

}  // namespace quorva
