/*
 * Checks how expired drafts are found and deleted, first on the data source alone and then through
 * the repository that decides when the deletion runs. Expiry is judged by the device clock
 * corrected with the server's offset, so nothing counts as expired until that offset is known.
 * Three drafts expiring at 990, 1000 and 1010, against a clock at 1000, make each shift of the
 * offset visible. Deleting drafts also removes the lines that no draft or slip holds any more.
 */
#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"
#include "app/Feature/TombraSports/Data/TombraSportsDraftDataSource.h"
#include "app/Feature/TombraSports/Data/TombraSportsDraftRepository.h"
#include "platform/concurrency/ManualQueue.h"
#include "tests/Support/Fakes/FakeServerCorrectedTime.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Data/Source/Store/StoreSamples.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// The selected id is read from the built lines, because the given texts have been moved from by
// then. Without lines it is empty.
TombraSportsDraftRealmModel draft(std::int64_t numtirInterne, platform::Date expiration, std::vector<std::string> lines) {
    TombraSportsDraftRealmModel d;
    d.numtirInterne = numtirInterne;
    for (auto& line : lines) d.bets.push_back(tombraLine(std::move(line)));
    d.selectedBetId = d.bets.empty() ? "" : d.bets[0].id;
    d.expirationDate = expiration;
    return d;
}

class TombraSportsDraftDataSourceTest : public ::testing::Test {
protected:
    // With no offset, draft 1 is past, draft 2 expires at this very instant and draft 3 is still
    // to come.
    void SetUp() override {
        m_clock->setDate(at(1000));
        ASSERT_TRUE(RealmDB::write([](platform::WriteTransaction& realm) {
            realm.add(draft(1, at(990), {"a"}));
            realm.add(draft(2, at(1000), {"b"}));
            realm.add(draft(3, at(1010), {"c"}));
        }).isSuccess());
    }

    std::vector<std::int64_t> expired() {
        std::vector<std::int64_t> numbers;
        for (const auto& d : m_dataSource.getExpiredDrafts()) numbers.push_back(d.numtirInterne);
        return numbers;
    }

    // Declared first, so it is built before the data source and destroyed after it.
    RealmTestEnvironment m_environment;
    // Shared with the data source, so a test can change the offset or the clock after the data
    // source was built.
    std::shared_ptr<FakeServerCorrectedTime> m_serverTime = std::make_shared<FakeServerCorrectedTime>();
    std::shared_ptr<platform::ManualClock> m_clock = std::make_shared<platform::ManualClock>();
    TombraSportsDraftDataSource m_dataSource{std::make_shared<DeleteRealmBetChildrenHelper>(), m_serverTime, m_clock};
};

TEST_F(TombraSportsDraftDataSourceTest, GetExpiredDrafts_UsesServerCorrectedNowIncludingEquality) {
    struct Case {
        const char* name;
        std::optional<platform::Duration> timeDelta;
        std::vector<std::int64_t> expected;
    };
    // A draft is expired when its expiration is at or before the clock plus the offset. Ten
    // seconds ahead gives 1010, which just takes in draft 3; ten behind gives 990, which still
    // takes in draft 1 by equality.
    const Case cases[] = {
        {"server time unknown", std::nullopt, {}},
        {"no offset", std::chrono::seconds(0), {1, 2}},
        {"server ahead", std::chrono::seconds(10), {1, 2, 3}},
        {"server behind", std::chrono::seconds(-10), {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_serverTime->timeDelta = c.timeDelta;
        EXPECT_EQ(expired(), c.expected);
    }
    // Also checks that the drafts come back as mapped models, with the stored texts turned into
    // picks and a mode.
    m_serverTime->timeDelta = std::chrono::seconds(0);
    const auto line = m_dataSource.getExpiredDrafts().front().bets.front();
    EXPECT_EQ(line.id, "a");
    EXPECT_EQ(line.events, (std::map<std::int64_t, TombraSportsEventBet>{{4711, TombraSportsEventBet::outcomes({"1", "N"})}}));
    EXPECT_EQ(line.quickPickMode, TombraSportsQuickPickMode::weighted(TombraSportsQuickPickModeWeight::twoDoubles));
}

TEST_F(TombraSportsDraftDataSourceTest, DeleteDrafts_KeepsLinesHeldByASlip) {
    ASSERT_TRUE(RealmDB::write([](platform::WriteTransaction& realm) {
        // The slip holds a line with the id that draft 2 already uses, and the store keeps a
        // single line "b" for both.
        realm.add(TombraSportsBetSlipRealmModel("code", 2, at(0), {tombraLine("b")}, std::nullopt, std::nullopt, at(0)));
    }).isSuccess());
    // The data source works inside the caller's write transaction. Number 77 has no draft and is
    // passed over.
    ASSERT_TRUE(RealmDB::write([&](platform::WriteTransaction& realm) { m_dataSource.deleteDrafts({1, 2, 77}, realm); })
                    .isSuccess());
    auto store = RealmDB::realm();
    EXPECT_EQ(store->count<TombraSportsDraftRealmModel>().value(), 1u);
    std::vector<std::string> lines;
    const auto stored = store->objects<TombraSportsBetRealmModel>().value();
    for (const auto& line : stored) lines.push_back(line.id);
    // Line "a" went with its only draft, "b" stays because the slip holds it, and "c" still
    // belongs to draft 3.
    EXPECT_EQ(lines, (std::vector<std::string>{"b", "c"}));
}

// The cleaning of lines does not depend on a draft being found: the orphan goes, and the three
// lines that drafts hold remain.
TEST_F(TombraSportsDraftDataSourceTest, DeleteDrafts_WithoutDraftStillCleansOrphans) {
    ASSERT_TRUE(RealmDB::write([](platform::WriteTransaction& realm) { realm.add(tombraLine("orphan")); }).isSuccess());
    ASSERT_TRUE(RealmDB::write([&](platform::WriteTransaction& realm) { m_dataSource.deleteDrafts({77}, realm); }).isSuccess());
    EXPECT_EQ(RealmDB::realm()->count<TombraSportsBetRealmModel>().value(), 3u);
    EXPECT_EQ(RealmDB::realm()->count<TombraSportsDraftRealmModel>().value(), 3u);
}

// The server's date as the network gives it: each fetch takes the next answer, delivered on
// the main queue when the test runs it.
class QueuedServerDate final : public ServerDateDataSourceProtocol {
public:
    explicit QueuedServerDate(std::shared_ptr<platform::ManualQueue> queue) : m_queue(std::move(queue)) {}
    std::shared_ptr<platform::HttpTask> retrieveServerTime(std::function<void(ServerDateResult)> completion) override {
        // The answer is picked when the fetch is made, not when it is delivered, so answers follow
        // the order of the calls. at() throws if a case fetches more often than it has answers.
        m_queue->async([answer = answers.at(m_next++), completion = std::move(completion)] { completion(answer); });
        // No request is started, so there is no task to hand back.
        return nullptr;
    }
    std::vector<ServerDateResult> answers;

private:
    std::shared_ptr<platform::ManualQueue> m_queue;
    std::size_t m_next = 0;
};

TEST(TombraSportsDraftRepository, DeleteExpiredDrafts_RunsOnceTheServerTimeOfThisRunIsKnown) {
    // A purge step asks for the deletion, which may only be noted for later; a fetch step gets the
    // server's time and delivers it.
    enum class Step { purge, fetch };
    struct Case {
        const char* name;
        std::vector<ServerDateResult> answers;
        std::vector<Step> steps;
        std::vector<std::int64_t> left;
    };
    // The clock stands at 1000, so this answer means an offset of zero, and the next one puts the
    // server ten seconds ahead, which makes all three drafts expired.
    const ServerDateResult same = platform::ok(std::int64_t{1000});
    const ServerDateResult ahead = platform::ok(std::int64_t{1010});
    const ServerDateResult offline = platform::err(ServerDateDataError::noInternet);
    // A purge asked for before the time is known waits, and a successful fetch then runs it. A
    // failed fetch leaves it waiting, so the next successful one still deletes drafts 1 and 2.
    // When the time is already known, the purge needs no further fetch.
    const Case cases[] = {
        {"asked at launch, before the time comes", {same}, {Step::purge}, {1, 2, 3}},
        {"asked at launch, the time comes later", {same}, {Step::purge, Step::fetch}, {3}},
        {"the server ahead of the device", {ahead}, {Step::purge, Step::fetch}, {}},
        {"asked twice while waiting", {same}, {Step::purge, Step::purge, Step::fetch}, {3}},
        {"the time known before", {same}, {Step::fetch, Step::purge}, {3}},
        {"a failed fetch purges nothing", {offline}, {Step::purge, Step::fetch}, {1, 2, 3}},
        {"a failed fetch, then one that answers", {offline, same}, {Step::purge, Step::fetch, Step::fetch}, {3}},
        {"a later launch's request after the purge ran", {same, same}, {Step::purge, Step::fetch, Step::purge}, {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own store, repositories and queue, so neither a deletion nor a
        // waiting purge carries over into the next.
        RealmTestEnvironment environment;
        ASSERT_TRUE(RealmDB::write([](platform::WriteTransaction& realm) {
            realm.add(draft(1, at(990), {"a"}));
            realm.add(draft(2, at(1000), {"b"}));
            realm.add(draft(3, at(1010), {"c"}));
        }).isSuccess());
        const auto clock = std::make_shared<platform::ManualClock>(at(1000));
        const auto network = std::make_shared<platform::ManualQueue>();
        const auto serverDate = std::make_shared<QueuedServerDate>(network);
        serverDate->answers = c.answers;
        // One instance serves both sides: the data source takes the offset from it, and the draft
        // repository learns from it when the time is known. Two instances would leave the purge
        // waiting for a fetch it never sees.
        const auto serverTime = std::make_shared<ServerDateRepository>(serverDate, clock);
        const auto drafts = std::make_shared<TombraSportsDraftRepository>(
            std::make_shared<TombraSportsDraftDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>(), serverTime,
                                                          clock),
            serverTime);
        for (const auto step : c.steps) {
            if (step == Step::purge) {
                drafts->deleteExpiredDrafts();
            } else {
                serverTime->retrieveServerTime([](ServerDateResult) {});
                // Delivers the answer before the next step, so the order of the steps is also the
                // order in which things happen.
                network->runUntilIdle();
            }
        }
        std::vector<std::int64_t> left;
        const auto stored = RealmDB::realm()->objects<TombraSportsDraftRealmModel>().value();
        for (const auto& kept : stored) left.push_back(kept.numtirInterne);
        // Reads the store itself rather than asking for expired drafts, which would hide a purge
        // that never ran.
        EXPECT_EQ(left, c.left);
    }
}

}  // namespace
}  // namespace quorva::test
