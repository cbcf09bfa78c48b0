// My bets against the local backend: slips validated from its offer, matched against its
// successive results files, purged on the server clock; and its live scores reaching the list.
#include "app/Data/Source/Livescore/LivescoreFirebaseDataSource.h"
#include "app/Data/Source/Livescore/LivescoreRepository.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/MyBetsResultRepository.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/NewBetIndicatorDataSource.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/NewBetIndicatorRepository.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/Sqlite/MyBetsResultSqliteDataSource.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/CleanValidatedBetSlipUseCase.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsUseCase.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/UpdateMyBetsUseCase.h"
#include "platform/realtimedb/RealtimeDatabaseClient.h"
#include "tests/Support/DatabaseTestStack.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/app/Feature/Deruv/MyBetsFeature/Domain/MyBetsStoreFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace quorva::test {
namespace {

using S = BetSlipResultStatus;
// One day in seconds: the seven-day limit becomes 7 * 86,400 = 604,800 seconds when added to a
// date.
constexpr std::int64_t kDay = 86'400;

// Joins two sides: the slip store of the base fixture (repository, grids, serverDate) and a local
// backend with its offer and results databases. The base is constructed before the members, which
// is what lets m_update and m_clean take the repository and clock in their initialisers. Tests
// move time by setting serverDate->now.
class MyBetsEndToEndTest : public ::testing::Test, protected MyBetsStoreFixture {
protected:
    // Installs the offer, then the first results file, so a test starts with both databases
    // filled. EXPECT is used because a fatal assertion returns from its function and cannot be
    // written in a constructor. The seven days are set when m_clean already exists, so they reach
    // the purge only through the configuration it was given.
    MyBetsEndToEndTest() {
        const auto offer = s.fetch(*s.offerRepository());
        EXPECT_TRUE(offer.isSuccess());
        installResults();
        m_configuration.setValue("demat_betSaveDays", 7);
    }

    // A fetch that succeeds but reports nothing modified fails the test as well, so call this only
    // when a new results file is waiting. The ASSERT leaves this helper alone; the caller goes on.
    void installResults() {
        const auto installed = s.fetch(*m_results);
        ASSERT_TRUE(installed.isSuccess());
        EXPECT_TRUE(installed.value().modified);
    }

    // Every market of the offer's events with its first outcome, the events in offer order.
    std::vector<OddsBettingValidatedBetDomainModel> offerBets() {
        std::vector<OddsBettingValidatedBetDomainModel> bets;
        // The condition pos = 1 leaves one row per market, and the inner joins drop events without
        // a market or a first outcome. Sorting by start, then event and market id, gives the same
        // order on each run even when events start together.
        const auto read = SqliteDbManager::query(
            s.manager.offerDatabase(), SqliteDbManager::kOfferName,
            "SELECT o.event_id, o.match, o.start_ts, o.fin_ts, m.market_id, m.lib, m.index_list, b.pos, "
            "b.lib AS outcome, b.cote FROM offer_1n2 o JOIN market m ON m.event_id = o.event_id "
            "JOIN buttons b ON b.market_id = m.market_id WHERE b.pos = 1 ORDER BY o.start_ts, o.event_id, m.market_id",
            {}, [&](const SqliteRow& row) {
                OddsBettingValidatedBetDomainModel bet;
                bet.eventId = row.integer("event_id");
                bet.eventName = row.text("match");
                bet.marketId = row.integer("market_id");
                bet.marketLabel = row.text("lib");
                bet.indexList = row.integer("index_list");
                bet.outcomePos = row.integer("pos");
                bet.selectedOutcome = row.text("outcome");
                bet.odds = row.real("cote");
                // The stake is fixed here, not read from the offer. The bet's id is also left
                // unset: it depends on the slip the bet ends up in, and save() below assigns it.
                bet.stake = 2;
                bet.startTs = at(row.integer("start_ts"));
                bet.finTs = at(row.integer("fin_ts"));
                bets.push_back(bet);
            });
        EXPECT_TRUE(read.isSuccess());
        return bets;
    }

    // What the installed results say of a bet: the first row of its outcome with a result,
    // and its event's score.
    std::optional<std::pair<OutcomeResult, std::optional<std::string>>> resultOf(const OddsBettingValidatedBetDomainModel& bet) {
        // The two optionals mean different things: an empty outer one is a bet without a result,
        // an empty inner one is a result without a score. The LEFT JOIN keeps a result whose event
        // has no score row. Outcome rows with a value outside 0, 1 and 2 are filtered out, so they
        // count as no result and never reach the cast.
        std::optional<std::pair<OutcomeResult, std::optional<std::string>>> found;
        (void)SqliteDbManager::query(
            s.manager.resultDatabase(), SqliteDbManager::kResultsName,
            "SELECT r.result, e.score FROM res_outcome r LEFT JOIN res_offer_1n2 e ON e.event_id = r.event_id "
            "WHERE r.event_id = ? AND r.market_id = ? AND r.position = ? AND r.result IN (0, 1, 2)",
            {bet.eventId, bet.marketId, bet.outcomePos}, [&](const SqliteRow& row) {
                if (!found) found.emplace(static_cast<OutcomeResult>(row.integer("result")), row.optionalText("score"));
            });
        return found;
    }

    // Validates, from the offer, one single slip per event (all its markets), combined slips
    // of two events' first markets, a multiple 2 among 3, and every boosted combination.
    void validateFromTheOffer() {
        // The map groups bets by event but sorts by event id, so the offer order is kept apart in
        // the order vector, where an event is added the first time it is seen.
        std::map<std::int64_t, std::vector<OddsBettingValidatedBetDomainModel>> byEvent;
        std::vector<std::int64_t> order;
        for (auto& bet : offerBets()) {
            if (!byEvent.count(bet.eventId)) order.push_back(bet.eventId);
            byEvent[bet.eventId].push_back(bet);
        }
        // Twelve events guarantee at least 12 single slips, 6 combined ones and the three events
        // of the multiple. The cap on the next line bounds the work at 24 singles and 12 combined.
        ASSERT_GE(order.size(), 12u);
        order.resize(24 < order.size() ? 24 : order.size());
        std::int64_t validated = 0;
        // Takes the slip by value because it rewrites the bet ids and the date before storing. The
        // ASSERT inside returns from the lambda only, so a failed save does not stop the slips
        // after it.
        const auto save = [&](OddsBettingValidatedBetSlipDomainModel slip) {
            // A bet belongs to one slip: the same market played twice is two stored bets.
            for (std::size_t i = 0; i < slip.betList.size(); ++i) slip.betList[i].id = slip.id + "/" + std::to_string(i);
            // Each slip is one second older than the one saved before it: the first is dated now -
            // 1 s, the second now - 2 s. No two slips saved here share a validation date.
            slip.validationDate = serverDate->serverNow() - std::chrono::seconds(++validated);
            ASSERT_TRUE(repository->save(BaseValidatedBetSlipDomainModel{slip}));
        };
        for (const auto eventId : order) {
            save(oddsSlipModel("single " + std::to_string(eventId), byEvent[eventId], BetListType::single));
        }
        // Pairs neighbours without overlap: events 0 and 1, then 2 and 3. With an odd count the
        // last event gets no combined slip. These bets are copies of ones already stored in the
        // single slips, hence the new ids given by save().
        for (std::size_t i = 0; i + 1 < order.size(); i += 2) {
            auto slip = oddsSlipModel("combined " + std::to_string(i), {byEvent[order[i]][0], byEvent[order[i + 1]][0]});
            slip.combinedStake = 5;
            save(slip);
        }
        auto multiple = oddsSlipModel("multiple", {byEvent[order[0]][0], byEvent[order[1]][0], byEvent[order[2]][0]},
                                      BetListType::multiple);
        multiple.multipleType = 2;
        save(multiple);

        (void)SqliteDbManager::query(s.manager.offerDatabase(), SqliteDbManager::kOfferName,
                                     "SELECT marketbonus_id, fin_ts, bonus_per, cote_after FROM combi_bonus", {},
                                     [&](const SqliteRow& row) {
                                         // Boosted slips bypass save(): they are another slip type
                                         // and take their id from the boost's own id. The "boosted
                                         // " prefix of the slip id is what statuses("boosted")
                                         // later selects on.
                                         auto bet = boostedBetModel("boost-" + std::to_string(row.integer("marketbonus_id")),
                                                                    row.integer("marketbonus_id"));
                                         bet.odds = row.real("cote_after");
                                         BoostedOddsValidatedBetSlipDomainModel slip{"boosted " + bet.id, serverDate->serverNow(),
                                                                                     {bet}, bet.odds * 2, "", false};
                                         EXPECT_TRUE(repository->save(BaseValidatedBetSlipDomainModel{slip}));
                                     });
    }

    // Reads both slip kinds afresh from the repository on each call, so the result is a snapshot.
    // Ids must differ across the two kinds, since emplace ignores a second slip with an id already
    // present.
    std::map<std::string, BaseValidatedBetSlipDomainModel> stored() {
        std::map<std::string, BaseValidatedBetSlipDomainModel> slips;
        for (const auto& slip : repository->getOddsBettingValidatedBetSlips()) slips.emplace(slip.id, BaseValidatedBetSlipDomainModel{slip});
        for (const auto& slip : repository->getBoostedOddsValidatedBetSlips()) slips.emplace(slip.id, BaseValidatedBetSlipDomainModel{slip});
        return slips;
    }

    // A multiset keeps repeated statuses, so count() gives the number of slips in a status. The
    // rfind call at position 0 is a starts-with test: "single" selects "single 42" but not an id
    // that has the word further on.
    std::multiset<S> statuses(const std::string& prefix) {
        std::multiset<S> found;
        for (const auto& [id, slip] : stored()) {
            if (id.rfind(prefix, 0) == 0) found.insert(slip.resultStatus());
        }
        return found;
    }

    // Every stored odds bet carries what the installed results say of it.
    void expectResultsAsInstalled() {
        for (const auto& slip : repository->getOddsBettingValidatedBetSlips()) {
            for (const auto& bet : slip.betList) {
                SCOPED_TRACE(slip.id + " " + bet.id);
                const auto expected = resultOf(bet);
                // Presence must match both ways: a bet the results settle needs a result, and a
                // bet they do not settle must have none.
                ASSERT_EQ(bet.result.has_value(), expected.has_value());
                if (!expected) continue;
                EXPECT_EQ(bet.result->outcomeResult, expected->first);
                EXPECT_EQ(bet.result->score, expected->second);
            }
        }
    }

    // The backend has to move to its next file before the fetch; in the other order the fetch
    // would meet the file already installed.
    void nextResults() {
        s.control("results-next");
        installResults();
    }

    // Declared first because members are initialised in declaration order, and both m_results and
    // m_update are built from this stack.
    DatabaseTestStack s{{"--db-profile", "small"}};
    std::shared_ptr<FetchDBRepository> m_results = s.resultsRepository();
    InMemoryConfiguration m_configuration;
    UpdateMyBetsUseCase m_update{std::make_shared<MyBetsResultRepository>(std::make_shared<MyBetsResultSqliteDataSource>(s.manager)),
                                 repository, grids, serverDate};
    CleanValidatedBetSlipUseCase m_clean{repository, m_configuration.configuration, serverDate, nullptr};
};

// Follows the same slips along one timeline: validated at t0, first settled at t1 = t0 + 1 h,
// corrected at t2 = t0 + 25 h, then purged around seven days after t1 and after t2. Each step
// relies on the state the one before left in the store.
TEST_F(MyBetsEndToEndTest, ResultsFilesSettleTheOfferSlips_ThenThePurgeKeepsOnlyRecentResults) {
    validateFromTheOffer();
    const auto t0 = serverDate->serverNow();

    // The first results file knows nothing of the offer: every slip is ongoing.
    m_update.updateMyBets();
    for (const auto& [id, slip] : stored()) EXPECT_EQ(slip.resultStatus(), S::ongoing) << id;

    // The next file settles most of it: won, lost, cancelled, partly resolved and waiting.
    nextResults();
    // The clock moves before the update so that the results written by it carry t1, which the
    // later date checks compare against.
    serverDate->now = t0 + std::chrono::hours(1);
    const auto t1 = serverDate->serverNow();
    m_update.updateMyBets();
    expectResultsAsInstalled();
    // Kept for the next round, where the number of ongoing singles must have dropped.
    const auto singles = statuses("single");
    for (const auto status : {S::won, S::lost, S::canceled, S::ongoing}) EXPECT_GT(singles.count(status), 0u);
    const auto boosted = statuses("boosted");
    for (const auto status : {S::won, S::lost, S::canceled, S::ongoing}) EXPECT_GT(boosted.count(status), 0u);
    bool partlyResolved = false;
    for (const auto& slip : repository->getOddsBettingValidatedBetSlips()) {
        const auto resolved = std::count_if(slip.betList.begin(), slip.betList.end(), [](const auto& b) { return b.result.has_value(); });
        // Some but not all bets have a result, for example one market of three. Only single slips
        // are looked at, because a combined slip may already be lost through one bet while the
        // other waits.
        if (resolved > 0 && resolved < static_cast<long>(slip.betList.size()) && slip.type == BetListType::single) {
            partlyResolved = true;
            EXPECT_EQ(slip.resultStatus(), S::ongoing) << slip.id;
        }
    }
    // Without this the loop would also pass if the results file held no such slip.
    EXPECT_TRUE(partlyResolved);
    // A combined slip with a lost bet is lost whatever its other bet.
    for (const auto& slip : repository->getOddsBettingValidatedBetSlips()) {
        if (slip.type != BetListType::combined) continue;
        const bool anyLost = std::any_of(slip.betList.begin(), slip.betList.end(), [](const auto& b) {
            return b.result && b.result->outcomeResult == OutcomeResult::lost;
        });
        if (anyLost) {
            EXPECT_EQ(slip.resultStatus(), S::lost) << slip.id;
        }
    }

    // A day later: the waiting events are settled and some scores corrected; only those bets
    // get a new date.
    nextResults();
    serverDate->now = t0 + std::chrono::hours(25);
    const auto t2 = serverDate->serverNow();
    // Must be read before the update. The comparison below pairs slips and bets by index, so it
    // relies on both reads returning them in the same order.
    const auto before = repository->getOddsBettingValidatedBetSlips();
    m_update.updateMyBets();
    expectResultsAsInstalled();
    EXPECT_LT(statuses("single").count(S::ongoing), singles.count(S::ongoing));
    std::size_t rewritten = 0;
    std::size_t kept = 0;
    const auto after = repository->getOddsBettingValidatedBetSlips();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        for (std::size_t j = 0; j < after[i].betList.size(); ++j) {
            const auto& old = before[i].betList[j].result;
            const auto& now = after[i].betList[j].result;
            // Bets settled for the first time in this round, or still waiting, have no earlier
            // result to compare with and are left out.
            if (!old || !now) continue;
            const bool changed = old->outcomeResult != now->outcomeResult || old->score != now->score;
            // A result that comes again with the same outcome and score keeps its date t1; a
            // change in either moves it to t2. The purge counts from these dates, so redating
            // unchanged results would delay it.
            EXPECT_EQ(now->lastUpdated, changed ? t2 : t1) << after[i].id;
            (changed ? rewritten : kept) += 1;
        }
    }
    EXPECT_GT(rewritten, 0u);
    EXPECT_GT(kept, 0u);

    // The purge: a slip resulted at t1 is past the seven days at t1 + 7 days + 1 s; one
    // resulted at t2 is still inside them, until t2 + 7 days + 1 s.
    const auto resultedAt = [](const BaseValidatedBetSlipDomainModel& slip) {
        // One slip type holds resultedDate as a field, the others compute it in a method. The
        // constexpr branch compiles just the form that exists for each type. An empty date means
        // the slip is not resulted.
        return std::visit(
            [](const auto& s) -> std::optional<platform::Date> {
                if constexpr (std::is_same_v<std::decay_t<decltype(s)>, TombraSportsValidatedBetSlipDomainModel>) {
                    return s.resultedDate;
                } else {
                    return s.resultedDate();
                }
            },
            slip.slip);
    };
    const auto all = stored();
    std::set<std::string> expectedKept;
    std::size_t resultedAtT1 = 0;
    for (const auto& [id, slip] : all) {
        const auto date = resultedAt(slip);
        // Slips without a date stay however old they are. The first update settled nothing, so a
        // dated slip below t2 can only be one resulted at t1.
        if (!date || *date >= t2) expectedKept.insert(id);
        if (date && *date == t1) ++resultedAtT1;
    }
    // These two checks make sure the purge has something to remove; otherwise comparing the ids
    // would prove nothing.
    ASSERT_GT(resultedAtT1, 0u);
    ASSERT_LT(expectedKept.size(), all.size());
    // At this moment slips dated t1 are 604,801 s old, one second past the limit, while those
    // dated t2, a day younger, are 518,401 s old.
    serverDate->now = t1 + std::chrono::seconds(7 * kDay + 1);
    m_clean.cleanValidatedBetSlips();
    std::set<std::string> kept7;
    for (const auto& [id, slip] : stored()) kept7.insert(id);
    EXPECT_EQ(kept7, expectedKept);

    // Exactly seven days after t2 the limit is reached but not passed, so nothing more goes. One
    // second later the remaining resulted slips are purged too.
    serverDate->now = t2 + std::chrono::seconds(7 * kDay);
    m_clean.cleanValidatedBetSlips();
    EXPECT_EQ(stored().size(), kept7.size());
    serverDate->now = t2 + std::chrono::seconds(7 * kDay + 1);
    m_clean.cleanValidatedBetSlips();
    for (const auto& [id, slip] : stored()) EXPECT_FALSE(resultedAt(slip)) << id;
}

// Writes a score into the backend over plain HTTP and expects it to come back through the realtime
// database client, the live score repository and the use case into the subscribed list.
TEST(MyBetsLiveScoreEndToEndTest, ABackendChangeReachesTheList) {
    MyBetsStoreFixture store;
    testsupport::BackendProcess backend;
    auto queue = std::make_shared<testsupport::PumpedQueue>();
    auto database = std::make_shared<platform::RealtimeDatabaseClient>(std::make_shared<platform::CurlHttpTransport>(), queue,
                                                                       backend.url() + "/livescore");
    auto useCase = MyBetsUseCase::make(
        {store.repository,
         std::make_shared<NewBetIndicatorRepository>(std::make_shared<NewBetIndicatorDataSource>(nullptr)), store.grids,
         std::make_shared<LivescoreRepository>(std::make_shared<LivescoreFirebaseDataSource>(database)),
         [] { return true; }, nullptr, store.serverDate, &TombraSportsValidatedBetSlipDomainMapping::map});
    // Saved before subscribing, so the first list already holds the slip. 4711 is also the key the
    // score is written under below; 4712 receives none.
    ASSERT_TRUE(store.dataSource->save(oddsSlipModel("S", {oddsBet("a", 4711), oddsBet("b", 4712)})).isSuccess());

    std::vector<std::vector<BaseValidatedBetSlipDomainModel>> lists;
    auto token = useCase->getValidatedBetSlips().sink([&](const auto& slips) { lists.push_back(slips); });
    // Store deliveries run on the store's queue, live scores on the transport's.
    const auto waitFor = [&](std::size_t count) {
        // The predicate itself drains the store's queue, since runUntil is called on the
        // transport's queue only. The count is a total since the subscription: waitFor(2) asks for
        // one list beyond the first, not two more.
        return queue->runUntil([&] {
            store.environment.queue->runUntilIdle();
            return lists.size() >= count;
        });
    };
    ASSERT_TRUE(waitFor(1));
    // Returns a copy, so the bet stays valid when a later delivery makes the vector grow. An index
    // that is missing throws instead of reading past the end.
    const auto bet = [&](std::size_t list) { return std::get<OddsBettingValidatedBetSlipDomainModel>(lists.at(list).at(0).slip).betList[0]; };
    EXPECT_EQ(bet(0).status(), BetStatus::ongoing);

    platform::HttpRequest request;
    request.method = platform::HttpMethod::put;
    request.url = backend.url() + "/livescore/pac/4711.json";
    request.body = R"({"st":2,"c":"67'","sc":"2-1"})";
    std::optional<int> status;
    auto transport = std::make_shared<platform::CurlHttpTransport>();
    // A transport failure is stored as -1, which keeps it apart from an answer that has not
    // arrived yet.
    transport->send(request, queue, [&](platform::HttpResult result) { status = result.isSuccess() ? result.value().statusCode : -1; });
    ASSERT_TRUE(waitFor(2));
    ASSERT_TRUE(queue->runUntil([&] { return status.has_value(); }));
    EXPECT_EQ(status, 200);
    // Looks at the newest list instead of index 1, because more deliveries may arrive while the
    // HTTP answer is awaited.
    EXPECT_EQ(bet(lists.size() - 1).status(), BetStatus::live);
    EXPECT_EQ(bet(lists.size() - 1).livescore->liveScore, "2-1");
    // A live bet does not change its slip, which stays ongoing until there are results.
    EXPECT_EQ(lists.back().at(0).resultStatus(), S::ongoing);
}

}  // namespace
}  // namespace quorva::test
