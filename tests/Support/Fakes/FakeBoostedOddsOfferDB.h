/*
 * Serves boosted odds from four in-memory tables to two readers: the cart, which asks for rows by
 * identifier, and the offer screen, which reads everything. A test fills the tables by adding
 * combinations, which also creates the lines, sport and competition they refer to. Cart reads
 * share one filter, while the offer read joins each combination with its lines. One switch makes
 * the reads on both sides fail with an access error.
 */
#pragma once

#include "app/Feature/BoostedOdds/Data/BoostedOddsDataSourceProtocol.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/BoostedOddsCartDbDataSourceProtocol.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace quorva::test {

// The boosted odds of an offer database in memory: combinations with their lines, sports and
// competitions by identifier, for the cart's reads and the offer screen's, with reads that can
// be made to fail.
class FakeBoostedOddsOfferDB final : public BoostedOddsCartDbDataSourceProtocol, public BoostedOddsDataSourceProtocol {
public:
    template <class T>
    using Rows = platform::Result<std::vector<T>, DBError>;

    // Combination `id` of `lines` lines at boosted odds `odds`, on sport `sportId` and competition
    // `compId` (0 for several: no row then), ending at `finTs`. Its lines' events are id*100+i.
    void addCombination(std::int64_t id, double odds, platform::Date finTs, std::int64_t sportId = 1,
                        std::int64_t compId = 7, int lines = 2) {
        // The odds before the boost are derived from the boosted ones: 6.0 gives 5.0.
        BoostedOddsDataModel combination{id, finTs, 20, odds / 1.2, odds, 0, compId, sportId, id, 4, "Combiné"};
        // Adding an existing id replaces the combination and its lines, and moves it to the end of
        // the insertion order.
        std::erase_if(combinations, [id](const auto& c) { return c.marketBonusId == id; });
        combinations.push_back(combination);
        std::erase_if(lineRows, [id](const auto& l) { return l.marketBonusId == id; });
        for (int i = 1; i <= lines; ++i) {
            // Lines count from 1, so combination 3 with two lines gets events 301 and 302.
            lineRows.push_back(OfferBonusDataModel{id * 100 + i, id, 1.5, "Home " + std::to_string(i) + " - Away",
                                                   "1", i, id, 1, id * 100 + i});
        }
        if (sportId && std::none_of(sportRows.begin(), sportRows.end(), [&](const auto& s) { return s.sportId == sportId; })) {
            sportRows.push_back(SportsDataModel{sportId, "Sport " + std::to_string(sportId), sportId});
        }
        // An existing competition row is kept as it is. Adding competition 7 under sport 1 and
        // then under sport 2 leaves its row on sport 1.
        if (compId && std::none_of(compRows.begin(), compRows.end(), [&](const auto& c) { return c.compId == compId; })) {
            compRows.push_back(CompDataModel{compId, "Comp " + std::to_string(compId), 1, sportId, "fr"});
        }
    }
    // Sport and competition rows stay, since other combinations may share them.
    void removeCombination(std::int64_t id) {
        std::erase_if(combinations, [id](const auto& c) { return c.marketBonusId == id; });
        std::erase_if(lineRows, [id](const auto& l) { return l.marketBonusId == id; });
    }
    // The id must have been added, because the search result is dereferenced unchecked. The
    // reference lets a test edit the row in place, and holds only until combinations are added or
    // removed.
    BoostedOddsDataModel& combination(std::int64_t id) {
        return *std::find_if(combinations.begin(), combinations.end(), [id](const auto& c) { return c.marketBonusId == id; });
    }

    Rows<BoostedOddsDataModel> boostedOdds(const std::vector<std::int64_t>& ids) override {
        return rows(combinations, ids, [](const auto& r) { return r.marketBonusId; });
    }
    Rows<OfferBonusDataModel> listOfferBonus(const std::vector<std::int64_t>& ids) override {
        // Keyed by combination and not by event, so one id returns all of that combination's
        // lines.
        return rows(lineRows, ids, [](const auto& r) { return r.marketBonusId; });
    }
    Rows<CompDataModel> comps(const std::vector<std::int64_t>& ids) override {
        return rows(compRows, ids, [](const auto& r) { return r.compId; });
    }
    Rows<SportsDataModel> sports(const std::vector<std::int64_t>& ids) override {
        return rows(sportRows, ids, [](const auto& r) { return r.sportId; });
    }

    // The offer screen's reads: every combination with its lines, in insertion order.
    Rows<EventSportDataModel> getBoostedOddsSports() override {
        // Counted before the failure check, so failed offer reads count too; the cart's reads
        // never do.
        ++offerReads;
        if (failReads) return platform::err(DBError::access());
        std::vector<EventSportDataModel> sports;
        for (const auto& s : sportRows) sports.push_back({s.sportId, s.sport, ""});
        return platform::ok(std::move(sports));
    }
    Rows<BoostedOddsOfferDataModel> getBoostedOdds() override {
        ++offerReads;
        if (failReads) return platform::err(DBError::access());
        std::vector<BoostedOddsOfferDataModel> offer;
        for (const auto& c : combinations) {
            BoostedOddsOfferDataModel model;
            model.marketBonusId = c.marketBonusId;
            model.finTs = c.finTs;
            model.coteAfter = c.coteAfter;
            model.sportRef = c.sportRef;
            model.compRef = c.compRef;
            for (const auto& l : lineRows) {
                // A line takes its sport from the combination. A combination without lines is
                // still listed, with no offers.
                if (l.marketBonusId == c.marketBonusId) model.offers.push_back({l.cote, l.match, l.pronostic, l.sortOrder, c.sportRef});
            }
            offer.push_back(std::move(model));
        }
        return platform::ok(std::move(offer));
    }

    std::vector<BoostedOddsDataModel> combinations;
    std::vector<OfferBonusDataModel> lineRows;
    std::vector<SportsDataModel> sportRows;
    std::vector<CompDataModel> compRows;
    // Every read fails while set.
    bool failReads = false;
    int offerReads = 0;

private:
    template <class T, class KeyOf>
    Rows<T> rows(const std::vector<T>& all, const std::vector<std::int64_t>& ids, KeyOf keyOf) const {
        if (failReads) return platform::err(DBError::access());
        std::vector<T> result;
        // Walks the table and not the ids, so rows come in table order, a repeated id adds nothing
        // and an unknown one is skipped. With 3 and 9 stored, asking for 9, 3, 3 gives 3, 9. No
        // ids gives an empty success.
        for (const auto& row : all) {
            if (std::find(ids.begin(), ids.end(), keyOf(row)) != ids.end()) result.push_back(row);
        }
        return platform::ok(std::move(result));
    }
};

}  // namespace quorva::test
