#pragma once

#include "app/Feature/PointOfSaleMap/Domain/PointOfSaleRepositoryProtocol.h"

#include <functional>

namespace quorva {

// One position of the player, or why there is none.
class UserLocationDataSourceProtocol {
public:
    virtual ~UserLocationDataSourceProtocol() = default;
    virtual void getUserLocation(std::function<void(UserLocationResult)> onResult) = 0;
};

}  // namespace quorva
