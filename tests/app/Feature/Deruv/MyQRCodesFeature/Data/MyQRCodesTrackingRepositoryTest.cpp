// The code screens' hits as the analytics and push vendors receive them.
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesTrackingRepository.h"

#include "platform/concurrency/ManualQueue.h"

#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/Fakes/RecordingBatchTrackingDataSource.h"
#include "tests/app/Feature/Deruv/MyQRCodesFeature/Support/SlipSamples.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// Runs MyQRCodesTrackingRepository against recording fakes and compares what reached them.
// Analytics clicks and screens are read straight after the calls. Push events are there at once
// too, but the stake increment waits on a manually run queue, so a test has to drain that queue
// before it can see it. The recorders belong to the fixture, so a test that loops over cases has
// to empty them between two cases.
class MyQRCodesTrackingRepositoryTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingAnalyticsDataSource> analytics = std::make_shared<RecordingAnalyticsDataSource>();
    std::shared_ptr<platform::ManualQueue> pushQueue = std::make_shared<platform::ManualQueue>();
    // Members are initialised in declaration order: this lambda reads pushQueue, and the
    // repository below takes analytics and batch, so moving one of them under its user would hand
    // over an empty pointer.
    std::shared_ptr<RecordingBatchTrackingDataSource> batch = [this] {
        auto recording = std::make_shared<RecordingBatchTrackingDataSource>();
        recording->serial = pushQueue;
        return recording;
    }();
    // The third collaborator is null, so the calls made in these tests have to work without it.
    MyQRCodesTrackingRepository repository{analytics, batch, nullptr};
};

TEST_F(MyQRCodesTrackingRepositoryTest, Clicks_CarryTheirChaptersAndNames) {
    using Click = RecordingAnalyticsDataSource::Click;
    const auto slip = oddsSlip(BetListType::combined, exampleBets(), utc(2024, 5, 1, 18, 0));
    const std::vector<std::string> codes{"menu_ebulletins", "mes_qr_codes"};
    // Copies the base chapters before appending, so codes stays as it is for the next use:
    // with({"combine"}) gives menu_ebulletins, mes_qr_codes, combine.
    const auto with = [&](std::vector<std::string> extra) {
        auto chapters = codes;
        chapters.insert(chapters.end(), extra.begin(), extra.end());
        return chapters;
    };
    repository.trackRestart(*slip);
    repository.trackShare(*slip);
    repository.trackDelete(*slip);
    repository.trackOpenQRCode(*slip);
    repository.trackNotificationsSwitch(true);
    repository.trackNotificationsSwitch(false);
    repository.trackPageArrow();
    repository.trackPageSwipe();
    repository.trackScreenshot();
    repository.trackRetry();
    repository.trackPointsOfSaleMap();
    repository.trackMoreActionsShown();
    repository.trackMoreActionsCancelled();
    repository.trackShowGrids("tombra8");
    // The whole vector is compared, so order and number count as well: fourteen calls, fourteen
    // clicks. The four calls that take the combined slip add its kind as a third chapter, and
    // trackShowGrids adds the game name it was given.
    EXPECT_EQ(analytics->clicks,
              (std::vector<Click>{{with({"combine"}), 3, "repartir_de_ce_pari"},
                                  {with({"combine"}), 3, "partager_mon_qr_code"},
                                  {with({"combine"}), 3, "supprimer_mon_pari"},
                                  {with({"combine"}), 3, "qr_code"},
                                  {codes, 3, "activation_alerte_validite_gain"},
                                  {codes, 3, "desactivation_alerte_validite_gain"},
                                  {codes, 3, "fleche"},
                                  {codes, 3, "swipe"},
                                  {codes, 3, "screenshot_qr_code"},
                                  {with({"erreur_generation_qr_code"}), 3, "reessayer"},
                                  {codes, 3, "carte_des_points_de_vente"},
                                  {with({"plus_d_options"}), 3, "plus_d_options"},
                                  {with({"plus_d_options"}), 3, "fermer"},
                                  {with({"tombra8"}), 7, "voir_la_grille"}}));
}

TEST_F(MyQRCodesTrackingRepositoryTest, Screen_CountsEachKindInItsPlace) {
    repository.trackScreen({});
    // Two pool games, no combined slip and one each of single, multiple and boosted: that is where
    // the 2, the 0 and the three 1s expected below come from.
    repository.trackScreen({oddsSlip(BetListType::single, exampleBets(), utc(2024, 5, 1)),
                            oddsSlip(BetListType::multiple, exampleBets(true), utc(2024, 5, 1)), poolSlip(1), poolSlip(2),
                            boostedSlip({boostedBet(901, 5)}, 10.0)});
    // Fatal on purpose, since the lines below index both screens.
    ASSERT_EQ(analytics->screens.size(), 2u);
    const auto counts = [](const AnalyticsScreenDataModel& screen) {
        std::vector<std::int64_t> values;
        // Missing custom variables are read as an empty list, which then fails the comparison with
        // five counts instead of throwing. A value of another type than int64 makes std::get
        // throw.
        for (const auto& value : screen.screenCustomVars.value_or(std::vector<AnalyticsCustomValue>{})) {
            values.push_back(std::get<std::int64_t>(value));
        }
        return values;
    };
    EXPECT_EQ(counts(analytics->screens[0]), (std::vector<std::int64_t>{0, 0, 0, 0, 0})) << "an empty list is still a page";
    EXPECT_EQ(counts(analytics->screens[1]), (std::vector<std::int64_t>{1, 0, 1, 1, 2}));
    EXPECT_EQ(analytics->screens[1].name, "mes_qr_codes");
}

TEST_F(MyQRCodesTrackingRepositoryTest, DisplayedCode_LegsThenTheCodeThenTheStakeOnThePushQueue) {
    struct Case {
        const char* name;
        std::shared_ptr<BaseBetSlipDomainModel> slip;
        std::vector<std::string> events;
        double stake;
    };
    for (const Case& c : {
             Case{"combined of three", oddsSlip(BetListType::combined, exampleBets(true), utc(2024, 5, 1), 10),
                  {"displayed_flashcode_leg[] id_competition=200 id_event=1001 id_sport=100",
                   "displayed_flashcode_leg[] id_competition=200 id_event=1002 id_sport=100",
                   "displayed_flashcode_leg[] id_competition=200 id_event=1003 id_sport=100",
                   "displayed_flashcode[combine] montant=10"},
                  10},
             Case{"boosted odds: no event id", boostedSlip({boostedBet(901, 5)}, 10.0),
                  {"displayed_flashcode_leg[] id_competition=300 id_sport=100", "displayed_flashcode[cotes_boostees] montant=5"},
                  5},
             Case{"pool game: the code only", poolSlip(2), {"displayed_flashcode[] montant=4"}, 4},
         }) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by the three cases; without this the second case would also see
        // the four events of the first.
        batch->events.clear();
        batch->increments.clear();
        repository.trackDisplayedQRCode(*c.slip);
        // Read before the queue runs, which shows that the events do not wait for it as the
        // increment does.
        const std::vector<std::string> events = batch->descriptions();
        EXPECT_EQ(events.size(), c.events.size());
        // A wrong number of events is already reported above; the smaller size keeps the loop
        // inside both vectors so that the common part is still compared.
        for (std::size_t i = 0; i < std::min(events.size(), c.events.size()); ++i) {
            // The pool game's label is its game's own.
            if (c.events[i].rfind("displayed_flashcode[]", 0) == 0) {
                // Both texts are cut at their first closing bracket, so "displayed_flashcode[...]
                // montant=4" is compared as "] montant=4". Leg events have "_leg" before the
                // bracket and so never take this branch.
                EXPECT_EQ(events[i].substr(events[i].find(']')), c.events[i].substr(c.events[i].find(']')));
            } else {
                EXPECT_EQ(events[i], c.events[i]);
            }
        }
        EXPECT_TRUE(batch->increments.empty()) << "on the push service's own queue";
        pushQueue->runUntilIdle();
        // One increment per displayed code, holding the stake of the slip: the combined slip gives
        // its common 10, not a sum over its bets.
        EXPECT_EQ(batch->increments, std::vector<double>{c.stake});
    }
}

}  // namespace
}  // namespace quorva::test
