// The open bets' reads over a fake offer: the query's ids, the failures each logged under its
// domain and read as empty.
#include "app/Feature/OpenBets/Domain/OpenBetsUseCase.h"

#include "platform/sdk/CrashReporter.h"
#include "tests/Support/Fakes/FakeFavoriteEventsUseCase.h"
#include "tests/Support/Fakes/FakeOddsBettingOfferDataSource.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using platform::CrashReporter;

// Keeps the recorded order and repeats, so a test can compare the whole sequence of failures. The
// recorder is shared by the process, so it has to be reset before the reads under test, or earlier
// errors would be listed too.
std::vector<std::string> loggedDomains() {
    std::vector<std::string> domains;
    for (const auto& error : CrashReporter::shared().recordedErrors()) domains.push_back(error.domain);
    return domains;
}

TEST(OpenBetsUseCaseTest, Query_SportsAndExpandedCompetitionsInOrder) {
    auto offer = std::make_shared<FakeOddsBettingOfferDataSource>();
    OpenBetsUseCase useCase(offer, nullptr, std::make_shared<FakeFavoriteEventsUseCase>());
    // The fake is given no events, so the read is empty. What counts here is the query the fake
    // kept.
    EXPECT_TRUE(useCase.getAllEvents({100}, {TopFootCompetitionId{{241, 243}}, ActualCompetitionId{7}}).empty());
    // No limit, no exclusion; a group gives each of its competitions.
    EXPECT_EQ(offer->eventsQueries, (std::vector<FakeOddsBettingOfferDataSource::EventsQuery>{
                                        {std::nullopt, std::nullopt, std::vector<std::int64_t>{100},
                                         std::vector<std::int64_t>{241, 243, 7}}}));
    // The expansion follows the order of the selection: the group gives 241 and 243, then the
    // single competition adds its 7.
    EXPECT_EQ(OpenBetsUseCase::expandedCompetitionIds({TopFootCompetitionId{{241, 243}}, ActualCompetitionId{7}}),
              (std::vector<std::int64_t>{241, 243, 7}));
    EXPECT_TRUE(OpenBetsUseCase::expandedCompetitionIds({}).empty());
}

// The tab's list reads the start of the same statement first: the same filter, the first events.
TEST(OpenBetsUseCaseTest, EventsList_ReadsItsFirstEventsWithTheSameFilter) {
    auto offer = std::make_shared<FakeOddsBettingOfferDataSource>();
    OpenBetsUseCase useCase(offer, nullptr, std::make_shared<FakeFavoriteEventsUseCase>());
    const auto list = useCase.eventsList({100}, {TopFootCompetitionId{{241, 243}}});
    // The load comes back as a callable that may be empty, so it is checked before it is run.
    const auto first = list->firstEventsLoad();
    ASSERT_TRUE(first);
    first();
    // Run after the first load because the fake appends each query: the limited one has to come
    // first in the expected list, the one without a limit second.
    list->eventsLoad()();
    EXPECT_EQ(offer->eventsQueries, (std::vector<FakeOddsBettingOfferDataSource::EventsQuery>{
                                        {OpenBetsUseCase::kFirstEvents, std::nullopt, std::vector<std::int64_t>{100},
                                         std::vector<std::int64_t>{241, 243}},
                                        {std::nullopt, std::nullopt, std::vector<std::int64_t>{100},
                                         std::vector<std::int64_t>{241, 243}}}));
}

TEST(OpenBetsUseCaseTest, Failures_AreLoggedUnderTheirDomainsAndReadEmpty) {
    auto offer = std::make_shared<FakeOddsBettingOfferDataSource>();
    // All three reads fail with the same error, so the logged domains can differ only by the read
    // that failed.
    offer->lastDate = platform::err(DBError::access());
    offer->sportsWithEvents = platform::err(DBError::access());
    offer->events = platform::err(DBError::access());
    OpenBetsUseCase useCase(offer, nullptr, std::make_shared<FakeFavoriteEventsUseCase>());
    // Reset just before the reads, so the list below holds their failures and no others.
    CrashReporter::shared().reset();
    EXPECT_TRUE(useCase.getAllEvents({}, {}).empty());
    EXPECT_EQ(useCase.getLastDateFromOffer(), std::nullopt);
    EXPECT_TRUE(useCase.getSportFilters().empty());
    // In call order: the events and the last date share one domain, so it appears twice, and the
    // sports have their own.
    EXPECT_EQ(loggedDomains(), (std::vector<std::string>{"Znt.OpenBets.Data.Events", "Znt.OpenBets.Data.Events", "Znt.OpenBets.Data.SportsFilter"}));

    // An empty offer has no last day, and says nothing.
    offer->lastDate = platform::ok(std::optional<platform::Date>());
    offer->sportsWithEvents = platform::ok(std::vector<EventSportDataModel>{{100, "Football", "Foot"}});
    // Without this second reset the three failures above would still be in the list checked at the
    // end.
    CrashReporter::shared().reset();
    EXPECT_EQ(useCase.getLastDateFromOffer(), std::nullopt);
    EXPECT_EQ(useCase.getSportFilters(), (std::vector<EventSportDomainModel>{{100, "Football", "Foot"}}));
    EXPECT_TRUE(loggedDomains().empty());
}

}  // namespace
}  // namespace quorva::test
