#pragma once

#include "app/Navigation/TabBar/ObsolescenceUseCaseProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "app/Utils/Obsolescence/ObsolescenceRepository.h"

#include <memory>
#include <string>

namespace quorva {

// Tells the player once per announced minimum that their system is older than the operator
// supports; the notice does not block.
class ObsolescenceUseCase final : public ObsolescenceUseCaseProtocol {
public:
    ObsolescenceUseCase(std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                        std::shared_ptr<ObsolescenceRepositoryProtocol> obsolescenceRepository, std::string systemVersion)
        : m_configurationUseCase(std::move(configurationUseCase)),
          m_obsolescenceRepository(std::move(obsolescenceRepository)),
          m_systemVersion(std::move(systemVersion)) {}

    bool shouldShowObsolescenceAlert() override;

private:
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
    std::shared_ptr<ObsolescenceRepositoryProtocol> m_obsolescenceRepository;
    std::string m_systemVersion;
};

}  // namespace quorva
