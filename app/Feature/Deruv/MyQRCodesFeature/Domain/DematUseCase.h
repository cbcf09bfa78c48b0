#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Data/NewBetIndicatorDataSourceProtocol.h"

#include <memory>

namespace quorva {

// Whether the bet-slip container shows the new-bet badge on the my-bets tab.
class DematUseCase {
public:
    explicit DematUseCase(std::shared_ptr<const NewBetIndicatorDataSourceProtocol> newBetIndicatorRepository)
        : m_newBetIndicatorRepository(std::move(newBetIndicatorRepository)) {}

    bool isNewBetIndicatorEnabled() const { return m_newBetIndicatorRepository->isNewBetIndicatorEnabled(); }

private:
    std::shared_ptr<const NewBetIndicatorDataSourceProtocol> m_newBetIndicatorRepository;
};

}  // namespace quorva
