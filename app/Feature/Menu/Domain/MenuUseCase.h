#pragma once

#include "app/Feature/Menu/Domain/MenuUseCaseProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <memory>

namespace quorva {

// The social links from the remote configuration, each falling back on its in-app address.
class MenuUseCase final : public MenuUseCaseProtocol {
public:
    explicit MenuUseCase(std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase)
        : m_configurationUseCase(std::move(configurationUseCase)) {}

    platform::Url newsletterUrl() const override { return m_configurationUseCase->menuNewsletterUrl(); }
    platform::Url twitterUrl() const override { return m_configurationUseCase->menuTwitterUrl(); }
    platform::Url facebookUrl() const override { return m_configurationUseCase->menuFacebookUrl(); }

private:
    std::shared_ptr<ConfigurationUseCaseProtocol> m_configurationUseCase;
};

}  // namespace quorva
