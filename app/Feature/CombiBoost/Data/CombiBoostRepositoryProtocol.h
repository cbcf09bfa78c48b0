#pragma once

#include "app/Feature/CombiBoost/Data/CombiBoostDataSourceProtocol.h"

namespace quorva {

// The rows of the combi-boost grid, as read.
class CombiBoostRepositoryProtocol {
public:
    virtual ~CombiBoostRepositoryProtocol() = default;
    virtual platform::Result<std::vector<CombiBoostGridLevelDataModel>, DBError> getCombiBoostGrid() const = 0;
};

}  // namespace quorva
