#pragma once

#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include "platform/core/Url.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace quorva {

class ForumProfileUseCaseProtocol {
public:
    virtual ~ForumProfileUseCaseProtocol() = default;
    // A forum member's profile page, or none.
    virtual std::optional<platform::Url> getForumProfileUrl(std::int64_t userId) const = 0;
};

// A forum member's profile page, in the forum's headless mode.
class ForumProfileUseCase final : public ForumProfileUseCaseProtocol {
public:
    explicit ForumProfileUseCase(std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase)
        : m_configurationUseCase(std::move(configurationUseCase)) {}

    std::optional<platform::Url> getForumProfileUrl(std::int64_t userId) const override;
    // The base's whole text followed by the member id, whose query then becomes exactly
    // "headless=true".
    static std::optional<platform::Url> profileUrl(const platform::Url& base, std::int64_t userId);

private:
    std::shared_ptr<ConfigurationUseCaseProtocol> m_configurationUseCase;
};

}  // namespace quorva
