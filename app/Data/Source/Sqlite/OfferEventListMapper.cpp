#include "app/Data/Source/Sqlite/OfferEventListMapper.h"

#include "app/Data/Source/Sqlite/SqliteValues.h"

#include <algorithm>

namespace quorva {

void OfferEventListMapper::add(const SqliteRow& row) {
    MarketEventDataModel market;
    market.marketId = row.integer("market_id");
    market.index = row.integer("index_list");
    market.lib = row.text("lib");
    market.pos = row.integer("pos");
    market.templateId = row.integer("template_id");
    market.pariType = row.text("pari_type");
    market.pariTypeId = row.integer("pari_type_ref");
    market.handicap = row.text("handicap");
    market.isBoostEnabled = row.flag("market_boost_enabled");

    const auto eventId = row.integer("event_id");
    if (const auto found = m_positions.find(eventId); found != m_positions.end()) {
        m_events[found->second].markets.push_back(std::move(market));
        return;
    }
    auto event = OfferEventListMapper::event(row);
    event.markets.push_back(std::move(market));
    m_positions.emplace(eventId, m_events.size());
    m_events.push_back(std::move(event));
}

std::vector<EventDataModel> OfferEventListMapper::finish(SqliteDbManager& manager, bool withShare) {
    std::vector<std::int64_t> marketIds;
    for (const auto& event : m_events) {
        for (const auto& market : event.markets) marketIds.push_back(market.marketId);
    }
    auto outcomes = outcomesByMarket(manager, marketIds, withShare);
    for (auto& event : m_events) {
        for (auto& market : event.markets) {
            if (const auto found = outcomes.find(market.marketId); found != outcomes.end()) {
                market.outcomes = found->second;
            }
        }
    }
    m_positions.clear();
    return std::move(m_events);
}

EventDataModel OfferEventListMapper::event(const SqliteRow& row) {
    EventDataModel event;
    event.eventId = row.integer("event_id");
    if (const auto finTs = row.date("fin_ts")) event.finTs = dateFromSeconds(*finTs);
    event.eventType = row.integer("event_type");
    event.match = row.text("match");
    event.marketCount = row.integer("market_count");
    event.index = row.integer("index_list");
    event.statId = row.integer("stat_id");
    event.competition = {row.integer("comp_id"), row.text("comp"), row.text("comp_flag"),
                         {row.integer("sport_id"), row.text("sport"), row.text("sport_shortcut")}};
    event.isBoostEnabled = row.flag("offer_boost_enabled");
    event.edito = row.optionalText("edito");
    return event;
}

OutComeDataModel OfferEventListMapper::outcome(const SqliteRow& row, bool withShare) {
    return {row.real("cote"), row.text("outcome__lib"), row.integer("outcome__pos"), row.integer("status"),
            row.integer("winner"), withShare ? row.optionalInteger("button_percentage") : std::nullopt};
}

std::vector<OutComeDataModel> OfferEventListMapper::outcomes(SqliteDbManager& manager, std::int64_t marketId,
                                                             bool withShare) {
    const std::string sql = std::string("SELECT buttons.cote, buttons.lib as outcome__lib, buttons.pos AS outcome__pos, "
                                        "buttons.status, buttons.winner") +
                            (withShare ? ", buttons.button_percentage" : "") +
                            " FROM buttons where market_id = ? ORDER BY buttons.sort_order";
    std::vector<OutComeDataModel> outcomes;
    const auto result = SqliteDbManager::query(
        manager.offerDatabase(), SqliteDbManager::kOfferName, sql, {marketId}, [&](const SqliteRow& row) {
            outcomes.push_back(outcome(row, withShare));
        });
    // A market whose outcomes cannot be read is shown without them; the list still stands.
    if (result.isFailure()) return {};
    return outcomes;
}

std::unordered_map<std::int64_t, std::vector<OutComeDataModel>> OfferEventListMapper::outcomesByMarket(
    SqliteDbManager& manager, const std::vector<std::int64_t>& marketIds, bool withShare) {
    // Chunks stay well below SQLite's limit on bound values.
    constexpr std::size_t kChunk = 500;
    std::vector<std::int64_t> ids = marketIds;
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::unordered_map<std::int64_t, std::vector<OutComeDataModel>> outcomes;
    outcomes.reserve(ids.size());
    for (std::size_t first = 0; first < ids.size(); first += kChunk) {
        const std::size_t count = std::min(kChunk, ids.size() - first);
        // The row id breaks ties of sort order as the one-market read over the market index does.
        const std::string sql =
            std::string("SELECT buttons.market_id AS outcome__market_id, buttons.cote, buttons.lib as outcome__lib, "
                        "buttons.pos AS outcome__pos, buttons.status, buttons.winner") +
            (withShare ? ", buttons.button_percentage" : "") + " FROM buttons where market_id IN (" +
            SqliteDbManager::placeholders(count) + ") ORDER BY buttons.market_id, buttons.sort_order, buttons.rowid";
        std::vector<SqlArgument> arguments(ids.begin() + static_cast<std::ptrdiff_t>(first),
                                           ids.begin() + static_cast<std::ptrdiff_t>(first + count));
        std::unordered_map<std::int64_t, std::vector<OutComeDataModel>> chunk;
        std::vector<OutComeDataModel>* current = nullptr;
        std::int64_t currentId = 0;
        const auto result = SqliteDbManager::query(
            manager.offerDatabase(), SqliteDbManager::kOfferName, sql, arguments, [&](const SqliteRow& row) {
                const auto marketId = row.integer("outcome__market_id");
                if (current == nullptr || marketId != currentId) {
                    current = &chunk[marketId];
                    currentId = marketId;
                }
                current->push_back(outcome(row, withShare));
            });
        // Markets whose outcomes cannot be read are shown without them; the list still stands.
        if (result.isFailure()) continue;
        for (auto& [id, list] : chunk) outcomes[id] = std::move(list);
    }
    return outcomes;
}

}  // namespace quorva
