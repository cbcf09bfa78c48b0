#pragma once

#include "app/Feature/CombiBoost/Data/CombiBoostDataSourceProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CombiBoostGridUseCaseProtocol.h"

#include <memory>

namespace quorva {

// The combi-boost grid of the offer database as the cart reads it.
class CartCombiBoostGridRepository final : public CombiBoostGridUseCaseProtocol {
public:
    explicit CartCombiBoostGridRepository(std::shared_ptr<CombiBoostDataSourceProtocol> combiBoostDataSource);

    // None when the grid cannot be read; the grid id is the one of its first row.
    std::optional<CombiBoostGridDomainModel> getCombiBoostGrid() const override;

private:
    std::shared_ptr<CombiBoostDataSourceProtocol> m_combiBoostDataSource;
};

}  // namespace quorva
