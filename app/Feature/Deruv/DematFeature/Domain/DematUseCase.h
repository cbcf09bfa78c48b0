/*
 * Answers whether the new-bet badge shows by asking the repository at each call, so nothing is
 * cached here.
 */
#pragma once

#include "app/Feature/Deruv/DematFeature/Domain/DematUseCaseProtocol.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/NewBetIndicatorRepositoryProtocol.h"

#include <memory>

namespace quorva {

class DematUseCase final : public DematUseCaseProtocol {
public:
    // The repository must not be null: the query dereferences it directly. It is shared and const,
    // so this class only reads the indicator.
    explicit DematUseCase(std::shared_ptr<const NewBetIndicatorRepositoryProtocol> newBetIndicatorRepository)
        : m_newBetIndicatorRepository(std::move(newBetIndicatorRepository)) {}

    bool isNewBetIndicatorEnabled() const override { return m_newBetIndicatorRepository->isNewBetIndicatorEnabled(); }

private:
    std::shared_ptr<const NewBetIndicatorRepositoryProtocol> m_newBetIndicatorRepository;
};

}  // namespace quorva
