#pragma once

#include "app/Feature/TombraSports/Data/TombraSportsGridDataModel.h"

#include <cstdint>
#include <optional>

namespace quorva {

// The grid of a validated pool-game slip's draw, as the pool game's repository finds it:
// resulted when the results know the draw, else open or pending from the offer; none when
// neither database knows it.
class MyBetsTombraSportsGridRepositoryProtocol {
public:
    virtual ~MyBetsTombraSportsGridRepositoryProtocol() = default;
    virtual std::optional<TombraSportsGridDataModel> getGrid(std::int64_t numtirInterne) = 0;
};

}  // namespace quorva
