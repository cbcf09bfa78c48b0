#pragma once

#include <cstdint>

namespace quorva {

// Which screen asks for a grid's rows. The first four are the grid statuses in their order, so
// the estimator passes its grid's status unchanged; the others name the calling screen.
enum class TombraSportsGridRowsContext : std::uint8_t {
    open = 0,
    pending = 1,
    canceled = 2,
    resulted = 3,
    noStatus = 4,
    myGrids = 5,
    myBets = 6,
    resultedGrid = 7,
    betShare = 8,
};

}  // namespace quorva
