#pragma once

namespace quorva {

// Which grids of the offer are asked for: still open for play, or closed and waiting for
// their results. An enumeration rather than condition text, so nothing but values reaches SQL.
enum class TombraSportsOfferGridStatus {
    open,
    pending,
};

}  // namespace quorva
