/*
 * Passes the new-bet badge flag between the domain interface and the data source, so that domain
 * code does not depend on where the flag is kept. It holds no copy of its own, so each read goes
 * back to the data source.
 */
#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Data/NewBetIndicatorDataSourceProtocol.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/NewBetIndicatorRepositoryProtocol.h"

#include <memory>

namespace quorva {

class NewBetIndicatorRepository final : public NewBetIndicatorRepositoryProtocol {
public:
    explicit NewBetIndicatorRepository(std::shared_ptr<NewBetIndicatorDataSourceProtocol> newBetIndicatorDataSource)
        : m_newBetIndicatorDataSource(std::move(newBetIndicatorDataSource)) {}

    void setNewBetIndicator(bool enabled) override { m_newBetIndicatorDataSource->setNewBetIndicator(enabled); }
    bool isNewBetIndicatorEnabled() const override { return m_newBetIndicatorDataSource->isNewBetIndicatorEnabled(); }

private:
    // Must not be null, as both methods call through it directly.
    std::shared_ptr<NewBetIndicatorDataSourceProtocol> m_newBetIndicatorDataSource;
};

}  // namespace quorva
