/*
 * Fits the shared installer to the results database through the overrides the inherited code
 * calls. Its SQL list does more than build indexes: the last statement adds a row. That list also
 * touches more than the schema demands, since comp and res_combi_bonus appear in it but are not
 * required tables.
 */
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
                               std::shared_ptr<platform::DispatchQueueProtocol> installQueue,
                               std::shared_ptr<platform::DispatchQueueProtocol> callbackQueue,
                               FetchDBLimits limits = {})
        : BaseFetchDBLocalDataSource(std::move(configurationUseCase), std::move(containerPath),
                                     std::move(installQueue), std::move(callbackQueue), limits),
          m_manager(manager) {}

    static std::vector<std::string> statements() {
        // market_idx and event_idx also name indexes on other tables of the offer database; this
        // is no clash, as an index name must be unique only within its own database. The final
        // INSERT has no counterpart to IF NOT EXISTS: a second run on the same file skips the
        // indexes but adds another row with comp_id 0, or fails if the table forbids the
        // duplicate. The list thus suits a newly extracted file.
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

    // The tables and columns the results screens and my bets read; nothing more, so a file
    // without what only the indexes or the competition row use still installs.
    static FetchDBRequiredSchema schema() {
        // tombrafoot_type needs nine columns here and eleven in the offer schema, which adds
        // max_double and max_triple, so the two lists cannot share one entry.
        return {
            {"res_offer_1n2", {"event_id", "score"}},
            {"res_market", {"market_id", "event_id", "result"}},
            {"res_outcome", {"outcome_id", "event_id", "market_id", "libelle", "position", "result"}},
            {"res_offer_bonus", {"marketbonus_id", "status"}},
            {"tombrafoot_type", {"type_id", "events_count", "sport_id", "product_id", "label", "outcome_labels",
                                 "barcode_id", "deeplink", "max_stake"}},
            {"res_foot", {"res_foot_id", "pari_type_id", "event_id", "fin_ts", "pactole", "numtir_interne", "game_id",
                          "status_ref", "payment_ts", "gagnantes", "rapports", "pronostics", "completed",
                          "tombrafoot_type_id"}},
            {"res_foot_pari", {"numtir_interne", "foot_no", "event_id", "market_id", "equipe1", "equipe2", "handicap",
                               "result", "score"}},
        };
    }

protected:
    // Uses the same configuration value as FetchResultRemoteDataSource, so the archive expected
    // here is the one downloaded there.
    FetchDBLocalRequest request() const override {
        return {configurationUseCase().sqliteResUrl(), std::string(ZNTWidgetCommon::AppConstants::resultsDatabaseFileName),
                m_manager.resultDatabase()};
    }
    std::vector<std::string> indexStatements() const override { return statements(); }
    FetchDBRequiredSchema requiredSchema() const override { return schema(); }
    std::string databaseLabel() const override { return "result"; }

private:
    // Must outlive this object, which reads it whenever request() runs.
    SqliteDbManager& m_manager;
};

}  // namespace quorva
