/*
 * Keeps one boosted-odds cart in memory in step with its stored form. Reads fill the cache from
 * the store on demand, and saves and deletions touch the cache only after the store reports
 * success, so a failed write leaves the old cart visible. Offer rows come from a second source,
 * the offer database, and are fed back through updateBets, which patches the store first and then
 * the cached bets.
 */
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRepository.h"

#include "app/Feature/Deruv/CartFeature/Data/OfferRows.h"

namespace quorva {

BoostedOddsCartRepository::BoostedOddsCartRepository(
    std::shared_ptr<BoostedOddsCartRealmDataSourceProtocol> boostedOddsCartRealmDataSource,
    std::shared_ptr<BoostedOddsCartDbDataSourceProtocol> boostedOddsDbDataSource)
    : m_realmDataSource(std::move(boostedOddsCartRealmDataSource)), m_dbDataSource(std::move(boostedOddsDbDataSource)) {}

std::shared_ptr<BoostedOddsCartDataModel> BoostedOddsCartRepository::getCart() {
    // The same shared object is handed to each caller, so a change made through one pointer is
    // seen through the others.
    if (m_cachedCart) return m_cachedCart;
    if (auto stored = m_realmDataSource->storedCart()) {
        m_cachedCart = std::make_shared<BoostedOddsCartDataModel>(BoostedOddsCartMapping::dataModel(*stored));
    }
    // Null when the store has no cart either. That outcome is not remembered, so the next call
    // reads the store again.
    return m_cachedCart;
}

// The cart is dereferenced straight away and must not be null.
BoostedOddsCartRepository::WriteResult BoostedOddsCartRepository::save(std::shared_ptr<BoostedOddsCartDataModel> cart) {
    auto result = m_realmDataSource->saveCart(BoostedOddsCartMapping::realmModel(*cart));
    // The pointer is moved only here, after the mapping above has read the cart. From then on the
    // cache shares the caller's object rather than a copy.
    if (result.isSuccess()) m_cachedCart = std::move(cart);
    return result;
}

BoostedOddsCartRepository::WriteResult BoostedOddsCartRepository::deleteCart() {
    auto result = m_realmDataSource->deleteCart();
    if (result.isSuccess()) m_cachedCart = nullptr;
    return result;
}

BoostedOddsCartRepository::WriteResult BoostedOddsCartRepository::deleteCart(
    const std::function<void(platform::WriteTransaction&)>& body) {
    auto result = m_realmDataSource->deleteCart(body);
    if (result.isSuccess()) m_cachedCart = nullptr;
    return result;
}

std::unique_ptr<platform::NotificationToken> BoostedOddsCartRepository::observeBets(std::function<void()> onChange) {
    return m_realmDataSource->observeBets(std::move(onChange));
}

std::vector<CompDataModel> BoostedOddsCartRepository::comps(const std::vector<std::int64_t>& identifiers) {
    return rowsOrEmpty(m_dbDataSource->comps(identifiers), "Error reading comps", "comps(identifiers:)");
}

std::vector<SportsDataModel> BoostedOddsCartRepository::sports(const std::vector<std::int64_t>& identifiers) {
    return rowsOrEmpty(m_dbDataSource->sports(identifiers), "Error reading sports", "sports(identifiers:)");
}

std::vector<OfferBonusDataModel> BoostedOddsCartRepository::listOfferBonus(const std::vector<std::int64_t>& identifiers) {
    return rowsOrEmpty(m_dbDataSource->listOfferBonus(identifiers), "Error reading listOfferBonus",
                       "listOfferBonus(identifiers:)");
}

std::vector<BoostedOddsDataModel> BoostedOddsCartRepository::boostedOdds(const std::vector<std::int64_t>& identifiers) {
    return rowsOrEmpty(m_dbDataSource->boostedOdds(identifiers), "Error reading boostedOdds",
                       "boostedOdds(identifiers:)");
}

std::vector<std::int64_t> BoostedOddsCartRepository::storedCompIds() const { return m_realmDataSource->storedCompIds(); }

std::vector<std::int64_t> BoostedOddsCartRepository::storedSportIds() const {
    return m_realmDataSource->storedSportIds();
}

std::vector<std::int64_t> BoostedOddsCartRepository::storedMarketBonusIds() const {
    return m_realmDataSource->storedMarketBonusIds();
}

void BoostedOddsCartRepository::updateBets(const std::vector<CompDataModel>& comps,
                                           const std::vector<SportsDataModel>& sports,
                                           const std::vector<OfferBonusDataModel>& offerBonus,
                                           const std::vector<BoostedOddsDataModel>& boostedOdds) {
    (void)m_realmDataSource->updateBets(comps, sports, offerBonus, boostedOdds);
    // With nothing cached there is nothing to patch: the next getCart() builds the cart from the
    // store.
    if (!m_cachedCart) return;
    // Bets are edited in place, so holders of the cached pointer see the new rows without asking
    // again. A bet whose key is absent from the given rows keeps its old values.
    for (auto& bet : m_cachedCart->betList) {
        if (bet.comp) {
            if (const auto* row = firstWith(comps, bet.comp->compId, [](const auto& r) { return r.compId; })) {
                bet.comp = *row;
            }
        }
        if (bet.sport) {
            if (const auto* row = firstWith(sports, bet.sport->sportId, [](const auto& r) { return r.sportId; })) {
                bet.sport = *row;
            }
        }
        // Read before the row below replaces combiBonus; the same key then selects the lines.
        const auto id = bet.combiBonus.marketBonusId;
        if (const auto* row = firstWith(boostedOdds, id, [](const auto& r) { return r.marketBonusId; })) {
            bet.combiBonus = *row;
        }
        std::vector<OfferBonusDataModel> lines;
        for (const auto& line : offerBonus) {
            if (line.marketBonusId == id) lines.push_back(line);
        }
        // The lines are replaced as a set, in the order given. For a bet with key 7 and rows keyed
        // 7, 8, 7, offers becomes the two rows of 7; with no row for 7 the previous offers stay,
        // so a partial refresh does not empty a bet.
        if (!lines.empty()) bet.offers = std::move(lines);
    }
}

}  // namespace quorva
