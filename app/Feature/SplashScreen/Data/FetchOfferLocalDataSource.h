/*
 * Tells the shared installer what is particular to the offer database: where its archive comes
 * from, which file it becomes, which SQL runs on it and which tables it must contain. The
 * inherited code gets these through the protected overrides, while the static lists behind two of
 * them can be read without an instance. The constructor hands everything but the manager to the
 * base class. The manager stays here because request() takes the offer database from it.
 */
#pragma once

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/SplashScreen/Data/BaseFetchDBLocalDataSource.h"
#include "widgetshared/AppConstants.h"

namespace quorva {

// Installs the offer database.
class FetchOfferLocalDataSource final : public BaseFetchDBLocalDataSource {
public:
    // Both queues have the same type, so swapping them still compiles: the installation queue
    // comes first, the callback queue second. When limits is left out, the FetchDBLimits defaults
    // apply: 256 * 1024 * 1024 = 268,435,456 bytes of archive, 1,073,741,824 bytes of database and
    // 10 minutes of download.
    FetchOfferLocalDataSource(SqliteDbManager& manager,
                               std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                               ContainerPathProvider containerPath,
                               std::shared_ptr<platform::DispatchQueueProtocol> installQueue,
                               std::shared_ptr<platform::DispatchQueueProtocol> callbackQueue,
                               FetchDBLimits limits = {})
        : BaseFetchDBLocalDataSource(std::move(configurationUseCase), std::move(containerPath),
                                     std::move(installQueue), std::move(callbackQueue), limits),
          m_manager(manager) {}

    static std::vector<std::string> statements() {
        // IF NOT EXISTS goes by the index name, not its columns: if the file already has an index
        // of that name, it is kept as it is. Column order matters in the composite indexes. With
        // comp_ref before fin_ts, a search for comp_ref = 7 and fin_ts > 1000 reads one unbroken
        // stretch of the index; with fin_ts first it would also pass over the later events of
        // other competitions.
        return {"CREATE INDEX IF NOT EXISTS market_idx ON buttons (market_id ASC)",
                "CREATE INDEX IF NOT EXISTS mdj_fin_ts_idx ON offer_1n2 (fin_ts ASC)",
                "CREATE INDEX IF NOT EXISTS offer_1n2_fin_ts_idx ON offer_1n2 (fin_ts ASC)",
                "CREATE INDEX IF NOT EXISTS event_idx ON market (event_id ASC)",
                // The first market of each event in the list statements, read from the index alone.
                "CREATE INDEX IF NOT EXISTS market_event_pos_idx ON market (event_id ASC, pos ASC, sort_order ASC)",
                // A sport's or a competition's page reads only its own running events.
                "CREATE INDEX IF NOT EXISTS comp_sport_ref_idx ON comp (sport_ref ASC)",
                "CREATE INDEX IF NOT EXISTS offer_1n2_comp_ref_fin_ts_idx ON offer_1n2 (comp_ref ASC, fin_ts ASC)",
                // The market types of a page's events, and its events of one type, from the index alone.
                "CREATE INDEX IF NOT EXISTS market_event_type_idx ON market (event_id ASC, pari_type_ref ASC)"};
    }

    // The tables and columns the offer screens, the cart and the widgets read.
    static FetchDBRequiredSchema schema() {
        // Each entry is a condition for installing: a file that lacks one listed column is refused
        // as createIndexes and the previous database stays in use. A new column must therefore be
        // in the delivered file before it is listed here, and a query that starts to read another
        // column needs it added.
        return {
            {"sports", {"sport_id", "sport", "sport_shortcut", "sortorder"}},
            {"comp", {"comp_id", "comp", "sport_ref", "comp_order", "comp_flag"}},
            {"offer_1n2", {"event_id", "comp_ref", "start_ts", "fin_ts", "event_type", "match", "market_count", "stat_id",
                           "boost_enabled", "edito"}},
            {"market", {"market_id", "event_id", "lib", "handicap", "template_id", "index_list", "pari_type_ref",
                        "boost_enabled", "pos", "sort_order", "status_ref", "authorizationExclusion"}},
            {"buttons", {"market_id", "pos", "lib", "cote", "status", "winner", "tendance", "team", "sort_order",
                         "button_percentage"}},
            {"pari_type", {"pari_type_id", "pari_type", "pari_type_description", "pari_type_new"}},
            {"home", {"market_id", "pos"}},
            {"info", {"boost_minimum_price_cents", "boost_additional_winning_limit_cents", "boost_enabled",
                      "betcomponent_min_global_price_cents", "betcomponent_max_global_price_cents",
                      "betcomponent_max_potential_win_cents"}},
            {"widgets", {"widget_id", "widget_key"}},
            {"sport_widgets", {"sport_ref", "widget_ref", "sort_order"}},
            {"market_groups", {"market_group_uuid", "market_group_label"}},
            {"sport_market_groups", {"market_group_ref", "sport_ref", "sort_order"}},
            {"market_group_pari_types", {"market_group_ref", "pari_type_ref"}},
            {"combi_bonus", {"marketbonus_id", "fin_ts", "bonus_per", "cote_before", "cote_after", "tendance", "comp_ref",
                             "sport_ref", "index_list", "combi_bonus_market_type_id", "combi_bonus_market_type_label"}},
            {"offer_bonus", {"marketbonus_id", "market_id", "event_id", "outcome_pos", "cote", "match", "pronostic",
                             "sortorder", "index_list"}},
            {"boost_grid", {"level", "percentage_cents", "grid_id"}},
            {"tombrafoot_type", {"type_id", "events_count", "sport_id", "product_id", "label", "outcome_labels",
                                 "barcode_id", "deeplink", "max_stake", "max_double", "max_triple"}},
            {"tombrafoot_grid", {"id", "type_id", "pari_type_id", "grid_number", "end_date", "pactole", "sort_order",
                                 "status_id", "numtir_interne", "game_id", "pool_id"}},
            {"tombrafoot_event", {"id", "numtir_interne", "event_id", "market_id", "sort_order", "team_1", "team_2",
                                  "status_id", "event_date", "handicap"}},
            {"tombrafoot_outcome", {"tombrafoot_event_id", "pos", "label", "percentage"}},
        };
    }

protected:
    // The three values must all belong to the offer database, and the URL must be the one
    // FetchOfferRemoteDataSource downloads, since both sides work on the same archive. They are
    // gathered anew at each call, so the URL is read from the configuration each time. The base
    // constructor cannot reach this override, because m_manager is not yet bound while it runs.
    FetchDBLocalRequest request() const override {
        return {configurationUseCase().sqliteOfferUrl(), std::string(ZNTWidgetCommon::AppConstants::offerDatabaseFileName),
                m_manager.offerDatabase()};
    }
    std::vector<std::string> indexStatements() const override { return statements(); }
    FetchDBRequiredSchema requiredSchema() const override { return schema(); }
    std::string databaseLabel() const override { return "offer"; }

private:
    // A reference, not a share in ownership: the manager must outlive this object.
    SqliteDbManager& m_manager;
};

}  // namespace quorva
