/*
 * Turns grid levels into display texts one for one, so a row's index in the result is its level's
 * index in the input.
 */
#include "app/Feature/CombiBoost/Presentation/CombiBoostGridPresentationMapping.h"

#include "app/Utils/Resources/R.h"
#include "designsystem/core/DecimalFormatter.h"

namespace quorva {

std::vector<CombiBoostGridLevelUIModel> CombiBoostGridPresentationMapping::map(
    const std::vector<CombiBoostLevelDomainModel>& levels) {
    static const std::string kNoBoost = "-";
    std::vector<CombiBoostGridLevelUIModel> rows;
    rows.reserve(levels.size());
    for (const auto& level : levels) {
        // The dash stays when the level has no percentage and also when the formatter returns no
        // text for it.
        std::string boost = kNoBoost;
        if (level.percentage) {
            if (auto text = ZNTDesignSystem::DecimalFormatter::string(*level.percentage)) {
                boost = R::string::combiBoost::combiBoostGridBoostValue(*text);
            }
        }
        rows.push_back({R::string::combiBoost::combiBoostGridBetsCountValue(level.level), std::move(boost)});
    }
    return rows;
}

}  // namespace quorva
