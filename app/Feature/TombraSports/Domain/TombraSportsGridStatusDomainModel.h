#pragma once

namespace quorva {

// Open grids can be played; pending ones wait for results; canceled and resulted are finished.
enum class TombraSportsGridStatusDomainModel {
    open,
    pending,
    canceled,
    resulted,
};

}  // namespace quorva
