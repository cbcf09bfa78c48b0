#pragma once

#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include "platform/core/Url.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace quorva {

// A forum member's profile page, in the forum's headless mode.
class ForumProfileUseCase {
public:
    explicit ForumProfileUseCase(std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase)
        : m_configurationUseCase(std::move(configurationUseCase)) {}

    std::optional<platform::Url> getForumProfileUrl(std::int64_t userId) const;
    // The base, the member id, then exactly the query "headless=true".
    static std::optional<platform::Url> profileUrl(const platform::Url& base, std::int64_t userId);

private:
    std::shared_ptr<ConfigurationUseCaseProtocol> m_configurationUseCase;
};

}  // namespace quorva
