/*
 * Answers the legal page's values by delegating to the shared configuration use case, whose
 * getters carry a "legal" prefix that this interface drops for the two rules addresses. Values are
 * read again at each call and not kept.
 */
#pragma once

#include "app/Feature/Menu/Domain/LegalAndRulesUseCaseProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <memory>

namespace quorva {

class LegalAndRulesUseCase final : public LegalAndRulesUseCaseProtocol {
public:
    // Must not be null: the getters dereference it unchecked.
    explicit LegalAndRulesUseCase(std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase)
        : m_configurationUseCase(std::move(configurationUseCase)) {}

    std::string legalDirector() const override { return m_configurationUseCase->legalDirector(); }
    platform::Url oddsBettingRulesUrl() const override { return m_configurationUseCase->legalOddsBettingRulesUrl(); }
    platform::Url tombraSportsRulesUrl() const override { return m_configurationUseCase->legalTombraSportsRulesUrl(); }

private:
    std::shared_ptr<ConfigurationUseCaseProtocol> m_configurationUseCase;
};

}  // namespace quorva
