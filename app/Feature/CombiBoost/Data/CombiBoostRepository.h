/*
 * Passes the data source's result straight on, so a failed read reaches the caller as its DBError.
 */
#pragma once

#include "app/Feature/CombiBoost/Data/CombiBoostRepositoryProtocol.h"

#include <memory>

namespace quorva {

// Forwards the grid's rows unchanged; nothing is cached.
class CombiBoostRepository final : public CombiBoostRepositoryProtocol {
public:
    explicit CombiBoostRepository(std::shared_ptr<CombiBoostDataSourceProtocol> combiBoostDataSource)
        : m_combiBoostDataSource(std::move(combiBoostDataSource)) {}

    // Const here while the source's method is not: a shared_ptr does not pass its constness on to
    // the object it points to.
    platform::Result<std::vector<CombiBoostGridLevelDataModel>, DBError> getCombiBoostGrid() const override {
        return m_combiBoostDataSource->getCombiBoostGrid();
    }

private:
    std::shared_ptr<CombiBoostDataSourceProtocol> m_combiBoostDataSource;
};

}  // namespace quorva
