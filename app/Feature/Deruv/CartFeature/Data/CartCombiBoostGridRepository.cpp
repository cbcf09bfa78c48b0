/*
 * Turns the boost grid rows of the offer database into one grid for the cart, with one level per
 * row in the order the source returns them. A failed read is logged and gives nullopt, whereas a
 * successful read without rows gives a grid with no levels.
 */
#include "app/Feature/Deruv/CartFeature/Data/CartCombiBoostGridRepository.h"

#include "app/Utils/Logging/DLog.h"

namespace quorva {

CartCombiBoostGridRepository::CartCombiBoostGridRepository(
    std::shared_ptr<CombiBoostDataSourceProtocol> combiBoostDataSource)
    : m_combiBoostDataSource(std::move(combiBoostDataSource)) {}

std::optional<CombiBoostGridDomainModel> CartCombiBoostGridRepository::getCombiBoostGrid() const {
    auto rows = m_combiBoostDataSource->getCombiBoostGrid();
    if (rows.isFailure()) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::cartDataOfferRefresh, std::string("Error reading boost grid"));
        return std::nullopt;
    }
    CombiBoostGridDomainModel grid;
    for (const auto& row : rows.value()) {
        // Later rows do not overwrite an identifier that is already set.
        if (!grid.gridId) grid.gridId = row.gridId;
        grid.levels.push_back(CombiBoostLevelDomainModel{row.level, row.percentage});
    }
    return grid;
}

}  // namespace quorva
