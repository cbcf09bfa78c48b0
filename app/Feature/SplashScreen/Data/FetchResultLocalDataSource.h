#pragma once

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/SplashScreen/Data/BaseFetchDBLocalDataSource.h"
#include "widgetshared/AppConstants.h"

namespace quorva {

// Installs the results database.
class FetchResultLocalDataSource final : public BaseFetchDBLocalDataSource {
public:
    FetchResultLocalDataSource(SqliteDbManager& manager,
                               std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                               ContainerPathProvider containerPath,
                               std::shared_ptr<const platform::ZipExtractorProtocol> extractor,
                               std::shared_ptr<platform::DispatchQueueProtocol> installQueue,
                               std::shared_ptr<platform::DispatchQueueProtocol> callbackQueue)
        : BaseFetchDBLocalDataSource(std::move(configurationUseCase), std::move(containerPath), std::move(extractor),
                                     std::move(installQueue), std::move(callbackQueue)),
          m_manager(manager) {}

    static std::vector<std::string> statements() {
        return {"CREATE INDEX IF NOT EXISTS comp_idx ON comp (comp_id ASC)",
                "CREATE INDEX IF NOT EXISTS market_idx ON res_market (market_id ASC)",
                "CREATE INDEX IF NOT EXISTS marketbonus_idx ON res_combi_bonus (marketbonus_id ASC)",
                "CREATE INDEX IF NOT EXISTS res_marketbonus_idx ON res_offer_bonus (marketbonus_id ASC)",
                "CREATE INDEX IF NOT EXISTS event_idx ON res_offer_1n2 (event_id ASC)",
                "CREATE INDEX IF NOT EXISTS res_event_idx ON res_outcome (event_id ASC)",
                "CREATE INDEX IF NOT EXISTS res_market_idx ON res_outcome (market_id ASC)",
                // Results of events filed under no competition are listed under this row.
                "INSERT INTO comp (comp_id, comp, comp_order,sport_ref) VALUES (0,'',0,100)"};
    }

protected:
    FetchDBLocalRequest request() const override {
        return {configurationUseCase().sqliteResUrl(), std::string(ZNTWidgetCommon::AppConstants::resultsDatabaseFileName),
                m_manager.resultDatabase()};
    }
    std::vector<std::string> indexStatements() const override { return statements(); }
    std::string databaseLabel() const override { return "result"; }

private:
    SqliteDbManager& m_manager;
};

}  // namespace quorva
