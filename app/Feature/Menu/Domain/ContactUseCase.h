/*
 * Answers customer service's phone label, phone address and FAQ address by asking the shared
 * configuration use case at each call. Nothing is cached here, so a changed configuration value
 * shows at the next call.
 */
#pragma once

#include "app/Feature/Menu/Domain/ContactUseCaseProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <memory>

namespace quorva {

class ContactUseCase final : public ContactUseCaseProtocol {
public:
    // Must not be null: the getters dereference it unchecked.
    explicit ContactUseCase(std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase)
        : m_configurationUseCase(std::move(configurationUseCase)) {}

    std::string phoneLabel() const override { return m_configurationUseCase->contactPhoneLabel(); }
    platform::Url phoneUrl() const override { return m_configurationUseCase->contactPhoneUrl(); }
    platform::Url faqUrl() const override { return m_configurationUseCase->contactFaqUrl(); }

private:
    std::shared_ptr<ConfigurationUseCaseProtocol> m_configurationUseCase;
};

}  // namespace quorva
