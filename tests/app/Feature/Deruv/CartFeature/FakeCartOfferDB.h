/*
 * Keeps offer data in vectors and serves it through the two data source interfaces the cart reads
 * from. addSelection writes one selection across five tables, replacing rows that share an
 * identifier, and the read methods filter those tables by the requested identifiers. Two flags
 * turn button or market reads into errors without touching the rows.
 */
#pragma once

#include "app/Feature/Deruv/CartFeature/Data/OfferDB/BoostedOddsCartDbDataSourceProtocol.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/OfferDBDataSource.h"
#include "tests/app/Feature/Deruv/CartFeature/CartTestSupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quorva::test {

// An offer database in memory: rows by identifier, and reads that can be made to fail.
class FakeCartOfferDB final : public OfferDBDataSource, public BoostedOddsCartDbDataSourceProtocol {
public:
    // Carries either rows or a DBError. An unknown identifier is no error: the read succeeds with
    // fewer rows, possibly none.
    template <class T>
    using Rows = platform::Result<std::vector<T>, DBError>;

    // Event `eventId` with market `marketId` and outcome `pos` at `cote`, competition 7, sport 1.
    void addSelection(std::int64_t eventId, std::int64_t marketId, std::int64_t pos, double cote,
                      std::int64_t status = 2, platform::Date finTs = cartNow() + std::chrono::hours(24)) {
        auto bet = dataBet("", eventId, marketId, pos, cote, finTs);
        // Must come before the upsert of the button, which stores a copy.
        bet.button.status = status;
        // A second selection on the same event replaces this row, so the latest call decides its
        // contents for both selections.
        upsert(offerRows, bet.offer, [&](const auto& r) { return r.eventId == eventId; });
        upsert(marketRows, bet.market, [&](const auto& r) { return r.marketId == marketId; });
        upsert(buttonRows, bet.button, [&](const auto& r) { return r.buttonId == bet.button.buttonId; });
        // Dereferenced unchecked, so dataBet has to fill in comp, and sport below.
        upsert(compRows, *bet.comp, [&](const auto& r) { return r.compId == bet.comp->compId; });
        upsert(sportRows, *bet.sport, [&](const auto& r) { return r.sportId == bet.sport->sportId; });
    }

    Rows<ButtonDataModel> buttons(const std::vector<std::string>& ids) override {
        // Checked on each call, so a test can add selections, read them, then set the flag to make
        // later reads fail.
        if (failButtons) return platform::err(DBError::access());
        return platform::ok(select(buttonRows, ids, [](const auto& r) { return r.buttonId; }));
    }
    Rows<MarketDataModel> markets(const std::vector<std::int64_t>& ids) override {
        if (failMarkets) return platform::err(DBError::access());
        return platform::ok(select(marketRows, ids, [](const auto& r) { return r.marketId; }));
    }
    Rows<Offer1N2DataModel> offers1N2(const std::vector<std::int64_t>& ids) override {
        return platform::ok(select(offerRows, ids, [](const auto& r) { return r.eventId; }));
    }
    // Ignores the identifiers and succeeds with no rows.
    Rows<BoostedOddsDataModel> boostedOdds(const std::vector<std::int64_t>&) override { return platform::ok(std::vector<BoostedOddsDataModel>{}); }
    Rows<CompDataModel> comps(const std::vector<std::int64_t>& ids) override {
        return platform::ok(select(compRows, ids, [](const auto& r) { return r.compId; }));
    }
    Rows<SportsDataModel> sports(const std::vector<std::int64_t>& ids) override {
        return platform::ok(select(sportRows, ids, [](const auto& r) { return r.sportId; }));
    }
    Rows<OfferBonusDataModel> listOfferBonus(const std::vector<std::int64_t>&) override { return platform::ok(std::vector<OfferBonusDataModel>{}); }

    // Open to direct edits, which bypass upsert; duplicates pushed here are both returned by a
    // read.
    std::vector<Offer1N2DataModel> offerRows;
    std::vector<MarketDataModel> marketRows;
    std::vector<ButtonDataModel> buttonRows;
    std::vector<CompDataModel> compRows;
    std::vector<SportsDataModel> sportRows;
    bool failMarkets = false;
    bool failButtons = false;

private:
    // Overwrites the first match in place, keeping its position, or appends when there is none.
    template <class T, class Match>
    static void upsert(std::vector<T>& rows, const T& row, Match match) {
        auto it = std::find_if(rows.begin(), rows.end(), match);
        if (it == rows.end()) {
            rows.push_back(row);
        } else {
            *it = row;
        }
    }
    // Results follow table order, not request order, and repeated identifiers add nothing: rows 1,
    // 2, 3 with ids 3, 1, 3 give 1, 3.
    template <class T, class Key, class KeyOf>
    static std::vector<T> select(const std::vector<T>& rows, const std::vector<Key>& ids, KeyOf keyOf) {
        std::vector<T> result;
        for (const auto& row : rows) {
            if (std::find(ids.begin(), ids.end(), keyOf(row)) != ids.end()) result.push_back(row);
        }
        return result;
    }
};

}  // namespace quorva::test
