#pragma once

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/BoostedOdds/Data/BoostedOddsDataSourceProtocol.h"

#include "platform/core/Clock.h"

#include <functional>

namespace quorva {

// The boosted-odds screen's reads on the offer database; `serverNow` is read at each call.
class BoostedOddsDataSource final : public BoostedOddsDataSourceProtocol {
public:
    BoostedOddsDataSource(SqliteDbManager& manager, std::function<platform::Date()> serverNow)
        : m_manager(manager), m_serverNow(std::move(serverNow)) {}

    platform::Result<std::vector<EventSportDataModel>, DBError> getBoostedOddsSports() override;
    platform::Result<std::vector<BoostedOddsOfferDataModel>, DBError> getBoostedOdds() override;

private:
    SqliteDbManager& m_manager;
    std::function<platform::Date()> m_serverNow;
};

}  // namespace quorva
