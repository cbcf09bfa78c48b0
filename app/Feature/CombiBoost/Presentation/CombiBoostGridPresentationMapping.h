#pragma once

#include "app/Feature/CombiBoost/Domain/CombiBoostGridUseCaseProtocol.h"
#include "app/Feature/CombiBoost/Presentation/CombiBoostGridLevelUIModel.h"

#include <vector>

namespace quorva {

// The texts of the grid screen's rows, one per level, in level order.
class CombiBoostGridPresentationMapping {
public:
    // "-" stands for a level without percentage.
    static std::vector<CombiBoostGridLevelUIModel> map(const std::vector<CombiBoostLevelDomainModel>& levels);
};

}  // namespace quorva
