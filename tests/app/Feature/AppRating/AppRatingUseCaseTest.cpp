// The rating rule over the real counters in user defaults and the real configuration, on a
// clock the test moves: each part at its boundaries, the order of the parts, the reset after a
// proposal and remote values too large for the calendar.
#include "app/Feature/AppRating/Domain/AppRatingUseCase.h"

#include "app/Data/Source/UserDefaults/UserDefaultsDataSource.h"
#include "app/Feature/AppRating/Data/AppRatingRepository.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace quorva {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

class AppRatingUseCaseTest : public ::testing::Test {
public:
    // Builds a rule over whatever repository the fixture holds at that moment, so a test that
    // replaces the repository must do so before calling this. The default version lies above the
    // minimum of 11.0.0.
    AppRatingUseCase useCase(const std::string& systemVersion = "15.5") {
        return AppRatingUseCase(repository, configuration.configuration, clock, systemVersion);
    }
    platform::Date now() const { return clock->date(); }
    // Every part holds with the in-app defaults: a first launch 8 days ago, 20 sessions, a bet
    // won an hour ago, never proposed.
    void satisfyEveryPart() {
        // Eight days are 11520 minutes, past the 10080 the first-use delay asks for. The 20
        // sessions sit exactly on their threshold, so one session fewer would already fail the
        // rule.
        repository->setFirstLaunchApplicationDate(now() - minutes(8 * 24 * 60));
        repository->setSessionNumber(20);
        repository->setLastBetWonDate(now() - minutes(60));
    }

    test::TemporaryDirectory directory;
    // Members are initialised in the order they are declared: the store needs the directory, and
    // the repository needs the store.
    std::shared_ptr<platform::KeyValueStore> store = std::make_shared<platform::KeyValueStore>(directory.path(), "standard");
    std::shared_ptr<AppRatingRepository> repository =
        std::make_shared<AppRatingRepository>(std::make_shared<UserDefaultsDataSource>(store));
    test::InMemoryConfiguration configuration;
    // The rule shares this clock, so advancing it also moves time for a use case that has already
    // been built.
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
};

TEST_F(AppRatingUseCaseTest, EachPart_AtItsBoundaries) {
    struct Case {
        const char* name;
        // Prepares the repository relative to the clock's current time; whatever a case leaves
        // unset stays absent.
        std::function<void(AppRatingRepository&, platform::Date now)> given;
        std::function<bool(const AppRatingUseCase&)> part;
        bool expected;
    };
    using Repo = AppRatingRepository;
    const auto firstUse = [](const AppRatingUseCase& u) { return u.isFirstUseDelayElapsed(); };
    const auto sessions = [](const AppRatingUseCase& u) { return u.isSessionNumberReached(); };
    const auto proposal = [](const AppRatingUseCase& u) { return u.isNewProposalDelayElapsed(); };
    const auto won = [](const AppRatingUseCase& u) { return u.hasWonBetRecently(); };
    // The delays include their limit: 10080 minutes are 7 days and 21600 are 15, and a date one
    // second short of either still fails. A missing date reads differently by part: an unknown
    // first launch or won bet gives false, while never having been proposed gives true. The
    // won-bet window runs the other way, true up to 10080 minutes and false at 10081.
    const std::vector<Case> cases{
        {"first launch unknown", [](Repo&, auto) {}, firstUse, false},
        {"first launch 10080 min ago", [](Repo& r, auto n) { r.setFirstLaunchApplicationDate(n - minutes(10080)); }, firstUse, true},
        {"first launch a second short", [](Repo& r, auto n) { r.setFirstLaunchApplicationDate(n - minutes(10080) + seconds(1)); },
         firstUse, false},
        {"no session", [](Repo&, auto) {}, sessions, false},
        {"19 sessions", [](Repo& r, auto) { r.setSessionNumber(19); }, sessions, false},
        {"20 sessions", [](Repo& r, auto) { r.setSessionNumber(20); }, sessions, true},
        {"never proposed", [](Repo&, auto) {}, proposal, true},
        {"proposed 21600 min ago", [](Repo& r, auto n) { r.setLastDatePopupShown(n - minutes(21600)); }, proposal, true},
        {"proposed a second short", [](Repo& r, auto n) { r.setLastDatePopupShown(n - minutes(21600) + seconds(1)); }, proposal,
         false},
        {"no won bet", [](Repo&, auto) {}, won, false},
        {"bet won exactly 10080 min ago", [](Repo& r, auto n) { r.setLastBetWonDate(n - minutes(10080)); }, won, true},
        {"bet won a minute more ago", [](Repo& r, auto n) { r.setLastBetWonDate(n - minutes(10081)); }, won, false},
        {"bet won just now", [](Repo& r, auto n) { r.setLastBetWonDate(n); }, won, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory per case means that no counter carries over from the case before, which
        // the cases about absent values depend on.
        test::TemporaryDirectory fresh;
        auto defaults = std::make_shared<UserDefaultsDataSource>(std::make_shared<platform::KeyValueStore>(fresh.path(), "standard"));
        repository = std::make_shared<AppRatingRepository>(defaults);
        // The fixture's repository was replaced just above, so the use case built on the next line
        // reads what this call writes.
        c.given(*repository, now());
        EXPECT_EQ(c.part(useCase()), c.expected);
    }
}

TEST_F(AppRatingUseCaseTest, TheWholeRule_FalseAtTheFirstPartThatFails) {
    struct Case {
        const char* name;
        // Takes the whole fixture, since a case may have to change the configuration, the counters
        // or both.
        std::function<void(AppRatingUseCaseTest&)> change;
        std::string systemVersion;
        bool expected;
    };
    // Apart from the first and the last, the rows change one thing in a state where the rule
    // holds, so a false result can be put down to that change. Version "11" passes against
    // "11.0.0", so missing components count as zero. "10.1" passes against "9.0" although it sorts
    // before it as text.
    const std::vector<Case> cases{
        {"every part holds", [](auto&) {}, "15.5", true},
        {"switched off remotely", [](auto& t) { t.configuration.setValue("rating_isEnabled", false); }, "15.5", false},
        {"a crash since the last update", [](auto& t) { t.repository->setAppHasCrashed(true); }, "15.5", false},
        {"system below the minimum", [](auto&) {}, "10.3.3", false},
        {"system at the minimum", [](auto&) {}, "11", true},
        {"digit runs compare as numbers", [](auto& t) { t.configuration.setValue("rating_minOsVersion", "9.0"); }, "10.1",
         true},
        {"first use too recent", [](auto& t) { t.repository->setFirstLaunchApplicationDate(t.now() - minutes(60)); }, "15.5",
         false},
        {"too few sessions", [](auto& t) { t.repository->setSessionNumber(3); }, "15.5", false},
        {"proposed yesterday", [](auto& t) { t.repository->setLastDatePopupShown(t.now() - minutes(24 * 60)); }, "15.5", false},
        {"no bet won lately", [](auto& t) { t.repository->setLastBetWonDate(t.now() - minutes(20000)); }, "15.5", false},
        {"remote thresholds at zero on a first launch",
         [](auto& t) {
             // With a delay of 0 the first launch may be this very moment, and one session is
             // enough. The bet won an hour ago and the missing proposal date still come from
             // satisfyEveryPart.
             t.configuration.setValue("rating_minutesAfterFirstUse", 0);
             t.configuration.setValue("rating_sessionsMinOnVersion", 1);
             t.repository->setFirstLaunchApplicationDate(t.now());
             t.repository->setSessionNumber(1);
         },
         "15.5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TemporaryDirectory fresh;
        repository = std::make_shared<AppRatingRepository>(
            std::make_shared<UserDefaultsDataSource>(std::make_shared<platform::KeyValueStore>(fresh.path(), "standard")));
        // The configuration is shared by all rows, unlike the repository, so the four values that
        // rows change are put back here. A row that changes another key needs that key reset here
        // too.
        configuration.setValue("rating_isEnabled", true);
        configuration.setValue("rating_minOsVersion", "11.0.0");
        configuration.setValue("rating_minutesAfterFirstUse", 10080);
        configuration.setValue("rating_sessionsMinOnVersion", 20);
        satisfyEveryPart();
        // Runs after satisfyEveryPart so that the row's values replace the passing ones.
        c.change(*this);
        EXPECT_EQ(useCase(c.systemVersion).shouldShowRatingPopup(), c.expected);
    }
}

TEST_F(AppRatingUseCaseTest, FreshInstall_NeverProposedWithTheDefaults) {
    // What a first launch leaves: the launch date and one session.
    repository->setFirstLaunchApplicationDate(now());
    // Both the launch delay and the session count fall short here, and no bet has been won.
    repository->setSessionNumber(1);
    EXPECT_FALSE(useCase().shouldShowRatingPopup());
    clock->advance(minutes(10080));
    // The clock now stands exactly 10080 minutes after the launch and the sessions are at 20,
    // which leaves the won bet as the one part still missing.
    repository->setSessionNumber(20);
    EXPECT_FALSE(useCase().shouldShowRatingPopup()) << "no bet won";
    repository->setLastBetWonDate(now());
    EXPECT_TRUE(useCase().shouldShowRatingPopup());
}

TEST_F(AppRatingUseCaseTest, AProposal_ResetsTheCounters_AndBlocksTheNextOneForTheDelay) {
    satisfyEveryPart();
    // The same rule object is used to the end of the test, so its later answers show that it reads
    // the counters and the clock on each call.
    auto rule = useCase();
    ASSERT_TRUE(rule.shouldShowRatingPopup());
    rule.didShowRatingPopup();
    EXPECT_EQ(repository->sessionNumber(), 0);
    EXPECT_EQ(repository->lastBetWonDate(), std::nullopt);
    // The getter alone could not show that the entry itself is gone from the defaults.
    EXPECT_FALSE(store->object(AppRatingRepository::kLastBetWonDateKey).has_value());
    EXPECT_EQ(repository->lastDatePopupShown(), now());

    // New sessions and a new won bet are not enough until 21600 minutes have passed.
    clock->advance(minutes(21599));
    repository->setSessionNumber(20);
    repository->setLastBetWonDate(now());
    EXPECT_FALSE(rule.shouldShowRatingPopup());
    // Sessions and bet were restored at 21599 minutes, so the delay alone held the rule back. This
    // minute brings it to 21600, and the limit counts as elapsed.
    clock->advance(minutes(1));
    EXPECT_TRUE(rule.shouldShowRatingPopup());
}

TEST_F(AppRatingUseCaseTest, RemoteDelaysBeyondTheCalendar_ReadAsNoDate) {
    satisfyEveryPart();
    // A proposal made just now would normally block the next one. That makes a true answer below a
    // sign that the delay gave no usable date.
    repository->setLastDatePopupShown(now());
    for (const std::int64_t huge : {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        SCOPED_TRACE(huge);
        for (const char* key : {"rating_minutesAfterFirstUse", "rating_minutesBeforeNewProposal", "rating_minutesSinceWinningBet"}) {
            // As a double the largest value rounds up to 2^63, one more than std::int64_t can
            // hold, while the smallest, -2^63, is exact. The rule therefore has to cope with a
            // number that does not convert back.
            configuration.setValue(key, static_cast<double>(huge));
        }
        const auto rule = useCase();
        // The answers match those for absent dates, for both signs. A hugely negative delay could
        // be taken as long elapsed, yet the first-use part stays false.
        EXPECT_FALSE(rule.isFirstUseDelayElapsed());
        EXPECT_FALSE(rule.hasWonBetRecently());
        EXPECT_TRUE(rule.isNewProposalDelayElapsed());
    }
    // Ordinary amounts still give a date, and a negative one counts backwards.
    EXPECT_EQ(AppRatingUseCase::addingMinutes(now(), 90), now() + minutes(90));
    EXPECT_EQ(AppRatingUseCase::addingMinutes(now(), -90), now() - minutes(90));
}

}  // namespace
}  // namespace quorva
