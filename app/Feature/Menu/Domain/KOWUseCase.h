#pragma once

#include "app/Feature/Menu/Domain/KOWRepositoryProtocol.h"
#include "app/Feature/Menu/Domain/KOWUseCaseProtocol.h"

#include <memory>

namespace quorva {

// The winnings-transfer page address as the menu, the tab bar and the coordinator see it.
class KOWUseCase final : public KOWUseCaseProtocol {
public:
    explicit KOWUseCase(std::shared_ptr<KOWRepositoryProtocol> repository) : m_repository(std::move(repository)) {}

    std::optional<platform::Url> kowUrl() const override { return m_repository->kowUrl(); }
    void setKowUrl(const std::optional<platform::Url>& url) override { m_repository->setKowUrl(url); }

private:
    std::shared_ptr<KOWRepositoryProtocol> m_repository;
};

}  // namespace quorva
