/*
 * Merges the stored rows with the configured bet limit into an unbroken run of levels, so that
 * levels without a boost are listed too.
 */
#include "app/Feature/CombiBoost/Domain/CombiBoostGridUseCase.h"

#include <algorithm>

namespace quorva {

CombiBoostGridUseCase::CombiBoostGridUseCase(std::shared_ptr<const CombiBoostRepositoryProtocol> combiBoostRepository,
                                             std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase)
    : m_combiBoostRepository(std::move(combiBoostRepository)), m_configurationUseCase(std::move(configurationUseCase)) {}

std::optional<CombiBoostGridDomainModel> CombiBoostGridUseCase::getCombiBoostGrid() const {
    std::vector<CombiBoostGridLevelDataModel> rows;
    // A failed read leaves rows empty and is then treated like an empty grid.
    if (auto read = m_combiBoostRepository->getCombiBoostGrid(); read.isSuccess()) rows = std::move(read).value();
    // The last row holds the top level only because the rows come sorted by ascending level.
    const std::int64_t topLevel = rows.empty() ? defaultTopLevel : rows.back().level;
    // With rows up to 8 and a limit of 12, levels 2 to 12 are listed and 9 to 12 carry no
    // percentage.
    const std::int64_t last = std::max(topLevel, m_configurationUseCase->dematMaxLimitBetsCombined());
    CombiBoostGridDomainModel grid;
    if (!rows.empty()) grid.gridId = rows.front().gridId;
    for (std::int64_t level = 2; level <= last; ++level) {
        // The first row of a level wins.
        auto row = std::find_if(rows.begin(), rows.end(), [level](const auto& r) { return r.level == level; });
        grid.levels.push_back({level, row == rows.end() ? std::nullopt : std::optional<double>(row->percentage)});
    }
    return grid;
}

}  // namespace quorva
