#pragma once

#include "app/Feature/Tracking/Service/BatchIdentifierRepository.h"

#include "platform/storage/JsonValue.h"

#include <memory>
#include <optional>
#include <string>

namespace quorva {

class ForumWebViewUseCaseProtocol {
public:
    virtual ~ForumWebViewUseCaseProtocol() = default;
    // The forum page's stored state (or the script's error) brings the push profile's custom
    // user id in step with the member logged in to the forum.
    virtual void updateUserIdentifierIfNeeded(const std::optional<platform::JsonValue>& userInfo,
                                              const std::optional<std::string>& error) = 0;
};

class ForumWebViewUseCase final : public ForumWebViewUseCaseProtocol {
public:
    static constexpr const char* kStateScript = "JSON.parse(localStorage.getItem('veskbep-state'))";

    explicit ForumWebViewUseCase(std::shared_ptr<BatchIdentifierRepositoryProtocol> repository)
        : m_repository(std::move(repository)) {}

    void updateUserIdentifierIfNeeded(const std::optional<platform::JsonValue>& userInfo,
                                      const std::optional<std::string>& error) override;

    // "QZ" and the account id for a logged member with an integer id, none otherwise.
    // The state must be an object holding a `currentUser` object; anything else gives no answer.
    static std::optional<std::optional<std::string>> identifier(const platform::JsonValue& state);

private:
    std::shared_ptr<BatchIdentifierRepositoryProtocol> m_repository;
};

}  // namespace quorva
