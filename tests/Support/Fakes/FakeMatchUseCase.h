/*
 * Supplies the data behind a match's markets tab from plain fields: one event, the favourite
 * types, the cart's rows and the groups. The event fake filters a copy of its markets by the type
 * ids listed for a group. The favourites fake keeps one set of ids and can also present it as a
 * repository, so the use case and the store stay in step. A builder at the end makes markets with
 * predictable texts and outcomes to fill the event.
 */
#pragma once

#include "app/Feature/Deruv/CartFeature/Data/InertCartRepository.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteMarketTypeRepositoryProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteMarketTypeUseCaseProtocol.h"
#include "app/Feature/Match/OfferFeature/Domain/MatchUseCaseProtocol.h"
#include "app/Feature/Match/OfferFeature/MarketGroupingFeature/Domain/MarketGroupingUseCaseProtocol.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quorva::test {

// The markets tab's collaborators: one event of the offer, with market groups, the stored
// favourite market types and the groups' chips.

class FakeMatchUseCase final : public MatchUseCaseProtocol {
public:
    // Each call counts in `reads`, also one for an id that does not match and gets nullopt.
    std::optional<EventDomainModel> getEventForMatch(std::int64_t eventId,
                                                     const std::optional<std::string>& group) override {
        ++reads;
        if (eventId != event.eventId) return std::nullopt;
        // The filter works on a copy, so the stored event keeps its markets for the next read.
        auto copy = event;
        if (group) {
            // Looking up an unknown group inserts an empty set, so every market is then dropped.
            // With `groups` holding {"goals": {1, 2}} and markets of types 1, 3 and 2, "goals"
            // keeps types 1 and 2, while "cards" keeps none.
            const auto& types = groups[*group];
            std::erase_if(copy.markets, [&](const auto& m) { return !types.contains(m.pariTypeId); });
        }
        return copy;
    }
    std::vector<MarketEventDataModel> getMarketsForEvent(std::int64_t, const std::optional<std::string>&) override { return {}; }
    // Goes through getEventForMatch without a group, so it raises `reads` by one as well.
    std::optional<EventDomainModel> getEventWithoutMarket(std::int64_t eventId) override {
        auto found = getEventForMatch(eventId, std::nullopt);
        if (found) found->markets.clear();
        return found;
    }
    EventDomainModel event;
    std::map<std::string, std::set<std::int64_t>> groups;
    int reads = 0;
};

// Favourites come back in ascending id order whatever the order they were toggled in, because they
// live in a std::set. Adding an id twice or removing an absent one changes nothing.
class FakeFavoriteMarketTypes final : public FavoriteMarketTypeUseCaseProtocol {
public:
    std::vector<FavoriteMarketTypeDomainModel> getFavoriteMarketTypes() override {
        std::vector<FavoriteMarketTypeDomainModel> types;
        for (const auto id : ids) types.push_back({id});
        return types;
    }
    void toggleFavoriteMarketType(std::int64_t id, bool isFavorite) override {
        if (isFavorite) ids.insert(id);
        else ids.erase(id);
    }
    std::set<std::int64_t> ids;

    // The same favourites as the store holds them.
    std::shared_ptr<FavoriteMarketTypeRepositoryProtocol> store() {
        // Works on the fake's own set through a reference, so a toggle on one side shows on the
        // other at once. The fake must therefore outlive the returned store, even though that is a
        // shared pointer.
        struct Store final : FavoriteMarketTypeRepositoryProtocol {
            explicit Store(std::set<std::int64_t>& ids) : ids(ids) {}
            std::vector<FavoriteMarketTypeDataModel> getFavoriteMarketTypes() override {
                std::vector<FavoriteMarketTypeDataModel> types;
                for (const auto id : ids) types.push_back({id});
                return types;
            }
            void addFavoriteMarketType(std::int64_t id) override { ids.insert(id); }
            void removeFavoriteMarketType(std::int64_t id) override { ids.erase(id); }
            std::set<std::int64_t>& ids;
        };
        return std::make_shared<Store>(ids);
    }
};

// The offer's markets as the cart reads them; nothing else of the cart.
class FakeCartMarkets final : public InertCartRepository {
public:
    // The result follows the order of `rows`, not of `identifiers`. With rows 1, 2, 3, asking for
    // 3, 1, 3, 9 gives 1 then 3: a repeated id adds no second copy and an unknown one is skipped.
    std::vector<MarketDataModel> markets(const std::vector<std::int64_t>& identifiers) override {
        std::vector<MarketDataModel> found;
        for (const auto& row : rows) {
            if (std::find(identifiers.begin(), identifiers.end(), row.marketId) != identifiers.end()) found.push_back(row);
        }
        return found;
    }
    std::vector<MarketDataModel> rows;
};

// Gives the same groups for whatever event id is asked.
class FakeMarketGroups final : public MarketGroupingUseCaseProtocol {
public:
    std::vector<MarketGroupDomainModel> getMarketGroups(std::int64_t) override { return groups; }
    std::vector<MarketGroupDomainModel> groups;
};

// A market of `outcomes` outcomes of the type `typeId`, at the offer's position `pos`.
inline MarketEventDomainModel market(std::int64_t id, std::int64_t typeId, std::int64_t pos, int outcomes = 3,
                              std::string title = {}) {
    MarketEventDomainModel m;
    m.marketId = id;
    m.pariTypeId = typeId;
    // Without a title the text comes from the type, so type 7 is named "Type 7" and markets of one
    // type share a name.
    m.pariType = title.empty() ? "Type " + std::to_string(typeId) : title;
    m.pos = pos;
    m.lib = "Marché " + std::to_string(id);
    // Exactly three outcomes select the one-line layout; any other number, such as 2 or 5, selects
    // columnXLines.
    m.eventTemplate = outcomes == 3 ? EventTemplate::threeColumns1Line : EventTemplate::columnXLines;
    // Outcomes are numbered from 1 up to `outcomes`, all with the same odds and label, so only
    // that number tells them apart. Zero gives a market without outcomes.
    for (int i = 1; i <= outcomes; ++i) m.outcomes.push_back({1.5, "Issue", i, true, OutcomeWinner::other, false, std::nullopt});
    return m;
}

}  // namespace quorva::test
