#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainModel.h"

#include <cstdint>
#include <optional>

namespace quorva {

// One finished grid with its matches and results, read again at each call.
class TombraSportsResultedGridUseCaseProtocol {
public:
    virtual ~TombraSportsResultedGridUseCaseProtocol() = default;
    // None when the draw is in neither database.
    virtual std::optional<TombraSportsGridDomainModel> getResultedGrid(std::int64_t numTirInterne) = 0;
};

}  // namespace quorva
