#pragma once

#include "app/Feature/CombiBoost/Data/CombiBoostRepositoryProtocol.h"
#include "app/Feature/CombiBoost/Domain/CombiBoostGridUseCaseProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <memory>

namespace quorva {

// The grid's levels from 2 up to the largest combined bet (the grid's top level or the remote
// maximum, whichever is higher), each with its percentage when the grid has a row for it.
// Never fails: an unreadable grid gives the levels without percentage and no grid id.
class CombiBoostGridUseCase final : public CombiBoostGridUseCaseProtocol {
public:
    // The top level assumed when the grid has no row.
    static constexpr std::int64_t defaultTopLevel = 20;

    CombiBoostGridUseCase(std::shared_ptr<const CombiBoostRepositoryProtocol> combiBoostRepository,
                          std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase);

    std::optional<CombiBoostGridDomainModel> getCombiBoostGrid() const override;

private:
    std::shared_ptr<const CombiBoostRepositoryProtocol> m_combiBoostRepository;
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
};

}  // namespace quorva
