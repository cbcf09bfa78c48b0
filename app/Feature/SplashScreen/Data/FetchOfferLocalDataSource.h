#pragma once

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/SplashScreen/Data/BaseFetchDBLocalDataSource.h"
#include "widgetshared/AppConstants.h"

namespace quorva {

// Installs the offer database.
class FetchOfferLocalDataSource final : public BaseFetchDBLocalDataSource {
public:
    FetchOfferLocalDataSource(SqliteDbManager& manager,
                               std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                               ContainerPathProvider containerPath,
                               std::shared_ptr<const platform::ZipExtractorProtocol> extractor,
                               std::shared_ptr<platform::DispatchQueueProtocol> installQueue,
                               std::shared_ptr<platform::DispatchQueueProtocol> callbackQueue)
        : BaseFetchDBLocalDataSource(std::move(configurationUseCase), std::move(containerPath), std::move(extractor),
                                     std::move(installQueue), std::move(callbackQueue)),
          m_manager(manager) {}

    static std::vector<std::string> statements() {
        return {"CREATE INDEX IF NOT EXISTS market_idx ON buttons (market_id ASC)",
                "CREATE INDEX IF NOT EXISTS mdj_fin_ts_idx ON offer_1n2 (fin_ts ASC)",
                "CREATE INDEX IF NOT EXISTS offer_1n2_fin_ts_idx ON offer_1n2 (fin_ts ASC)",
                "CREATE INDEX IF NOT EXISTS event_idx ON market (event_id ASC)"};
    }

protected:
    FetchDBLocalRequest request() const override {
        return {configurationUseCase().sqliteOfferUrl(), std::string(ZNTWidgetCommon::AppConstants::offerDatabaseFileName),
                m_manager.offerDatabase()};
    }
    std::vector<std::string> indexStatements() const override { return statements(); }
    std::string databaseLabel() const override { return "offer"; }

private:
    SqliteDbManager& m_manager;
};

}  // namespace quorva
