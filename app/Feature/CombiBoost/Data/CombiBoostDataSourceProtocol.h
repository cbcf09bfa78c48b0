#pragma once

#include "app/Data/Source/Sqlite/DBError.h"
#include "app/Feature/CombiBoost/Data/CombiBoostGridLevelDataModel.h"

#include "platform/core/Result.h"

#include <vector>

namespace quorva {

// The combi-boost grid of the offer.
class CombiBoostDataSourceProtocol {
public:
    virtual ~CombiBoostDataSourceProtocol() = default;
    // Every row of the grid by ascending level.
    virtual platform::Result<std::vector<CombiBoostGridLevelDataModel>, DBError> getCombiBoostGrid() = 0;
};

}  // namespace quorva
