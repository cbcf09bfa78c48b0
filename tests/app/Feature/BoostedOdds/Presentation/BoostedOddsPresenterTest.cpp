/*
 * Exercises the boosted-odds presenter between fake use cases and a recording view, checking which
 * view calls and tracking hits each action causes. The presenter is handed the current chips with
 * each reload or tap, works out the selected sports from them, asks for the offer and answers with
 * a list, a footer update or the empty view. A toggle goes to the cart first, then the offer is
 * read again to show the result. The view has to be attached for calls to arrive, and chips exist
 * only after a first reload.
 */
#include "app/Feature/BoostedOdds/Presentation/BoostedOddsPresenter.h"

#include "app/Feature/BoostedOdds/Presentation/BoostedOddsPresentationMapping.h"
#include "app/Utils/Resources/R.h"
#include "platform/concurrency/ManualQueue.h"
#include "tests/Support/ConfigurationChain.h"
#include "tests/app/Feature/BoostedOdds/Presentation/BoostedOddsOfferSamples.h"
#include "tests/Support/Fakes/FakeBoostedOddsCartUseCase.h"
#include "tests/Support/Fakes/FakeBoostedOddsUseCase.h"
#include "tests/Support/Fakes/FakeHttpTransport.h"
#include "tests/Support/Fakes/RecordingBoostedOddsTracking.h"
#include "tests/Support/Fakes/RecordingBoostedOddsView.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// Sport ids also name the chip icons: 600 gives "Sport/ico_600_128".
constexpr std::int64_t kFoot = 100;
constexpr std::int64_t kTennis = 600;
constexpr std::int64_t kBasket = 1100;

class BoostedOddsPresenterTest : public ::testing::Test {
protected:
    BoostedOddsPresenterTest() {
        m_offer->sports = {{kFoot, "Football", "Foot"}, {kTennis, "Tennis", "Tennis"}, {kBasket, "Basketball", "Basket"}};
        // The third combination has sport 0 and one line each of football and tennis, so it is
        // listed under either sport. Basketball has a chip but no offer, which leads to the empty
        // view.
        m_offer->offers = {boostedOddsCombination(1, kFoot, "Football"), boostedOddsCombination(2, kTennis, "Tennis"),
                           boostedOddsCombination(3, 0, "", {kFoot, kTennis})};
        // Links the two fakes: an accepted toggle flips the id in the offer's selection, so the
        // next read reports it. erase returns 0 when the id was absent, and the id is then
        // inserted.
        m_cart->onToggle = [this](std::int64_t id) {
            if (!m_offer->selected.erase(id)) m_offer->selected.insert(id);
        };
        // Attaching sends nothing by itself, so the call counts in the tests start from zero.
        m_presenter->attachView(&m_view);
    }

    std::vector<std::string> selectedChips() const {
        std::vector<std::string> titles;
        for (const auto& chip : m_view.sports()) {
            if (chip.isSelected) titles.push_back(chip.title);
        }
        return titles;
    }

    // Reads the most recent list update. The result is also empty when no update was recorded, so
    // tests that expect no offers check for the empty view instead.
    std::vector<std::int64_t> listedIds() const {
        std::vector<std::int64_t> ids;
        const auto last = m_view.lastOf<BoostedOddsUpdateData>();
        if (!last) return ids;
        for (const auto& section : last->data) ids.push_back(section.model.marketBonusId);
        return ids;
    }

    // The chip id the screen sends: -1 for all sports.
    std::int64_t chipId(const std::string& title) const {
        // Titles are the short names, "Foot" and not "Football". An unknown title fails the test
        // and returns -2, which is neither a sport nor the -1 of all sports.
        for (const auto& chip : m_view.sports()) {
            if (chip.title != title) continue;
            if (const auto* sport = std::get_if<SportFilterUIModel::Sport>(&chip.type)) return sport->sportId;
            return -1;
        }
        ADD_FAILURE() << "no chip " << title;
        return -2;
    }

    // Sends the chips as the view now holds them, so each tap builds on the selection left by the
    // previous one.
    void tap(const std::string& title) { m_presenter->didSelectSport(chipId(title), m_view.sports()); }

    std::shared_ptr<platform::ManualQueue> m_main = std::make_shared<platform::ManualQueue>();
    platform::NotificationBroadcaster m_broadcaster;
    ConfigurationChain m_configuration{"https://backend.test/", std::make_shared<FakeHttpTransport>(), m_main};
    std::shared_ptr<ArjelUseCase> m_arjel = ArjelUseCase::make(m_configuration.configuration, m_main, m_broadcaster);
    std::shared_ptr<FakeBoostedOddsUseCase> m_offer = std::make_shared<FakeBoostedOddsUseCase>();
    std::shared_ptr<FakeBoostedOddsCartUseCase> m_cart = std::make_shared<FakeBoostedOddsCartUseCase>();
    std::shared_ptr<RecordingBoostedOddsTracking> m_tracking = std::make_shared<RecordingBoostedOddsTracking>();
    // Declared after the use cases and the tracker because its initializer takes them; members are
    // built in order of declaration.
    std::shared_ptr<BoostedOddsPresenter> m_presenter =
        std::make_shared<BoostedOddsPresenter>(m_offer, m_cart, m_arjel, m_tracking);
    RecordingBoostedOddsView m_view;
};

TEST_F(BoostedOddsPresenterTest, ReloadData_ShowsChipsThenTheListWithoutTracking) {
    m_presenter->reloadData(m_view.sports());

    // Exactly two calls, the chips and the list; the chips are one for all sports plus the three
    // sports.
    ASSERT_EQ(m_view.calls().size(), 2u);
    const auto chips = m_view.callsOf<BoostedOddsUpdateSports>().at(0).sports;
    ASSERT_EQ(chips.size(), 4u);
    EXPECT_EQ(chips[0], (SportFilterUIModel{SportFilterUIModel::AllSports{}, R::string::openBets::openBetsSportsFilterAll(),
                                            "Sport/ico_allfilter_128", true, ""}));
    EXPECT_EQ(chips[2], (SportFilterUIModel{SportFilterUIModel::Sport{kTennis}, "Tennis", "Sport/ico_600_128", false, "Tennis"}));
    EXPECT_EQ(listedIds(), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_TRUE(m_tracking->hits.empty());

    // Same chips again: the bar is left alone.
    m_view.clearCalls();
    // The chips passed in already match the ones the presenter would build, so only the list is
    // sent again.
    m_presenter->reloadData(m_view.sports());
    EXPECT_TRUE(m_view.callsOf<BoostedOddsUpdateSports>().empty());
    EXPECT_EQ(m_view.callsOf<BoostedOddsUpdateData>().size(), 1u);
}

TEST_F(BoostedOddsPresenterTest, DidSelectSport_AllSportsAndSportsExcludeEachOther) {
    struct Step {
        const char* tap;
        std::vector<std::string> selected;
        std::vector<std::int64_t> listed;
        // The hit sent, or none.
        const char* hit;
    };
    // Steps run in sequence on one presenter. Foot lists 1 and 3, adding Tennis brings in 2, and
    // removing Foot leaves 2 and 3. Adding a sport sends a hit naming the full selection by long
    // names; removing one sends none.
    const Step steps[] = {
        {"Foot", {"Foot"}, {1, 3}, "filter Football"},
        {"Tennis", {"Foot", "Tennis"}, {1, 2, 3}, "filter Football Tennis"},
        {"Foot", {"Tennis"}, {2, 3}, nullptr},
        // Removing the last sport gives all sports, untracked.
        {"Tennis", {"Tous"}, {1, 2, 3}, nullptr},
        {"Basket", {"Basket"}, {}, "filter Basketball"},
        {"Tous", {"Tous"}, {1, 2, 3}, "filter tous_sports"},
        // All sports picked again while already picked: tracked again, nothing else moves.
        {"Tous", {"Tous"}, {1, 2, 3}, "filter tous_sports"},
    };
    // Needed before the first tap, which finds its chip by title among those the view received.
    m_presenter->reloadData(m_view.sports());
    for (const auto& step : steps) {
        SCOPED_TRACE(step.tap);
        m_tracking->hits.clear();
        m_view.clearCalls();
        tap(step.tap);
        EXPECT_EQ(selectedChips(), step.selected);
        // With no offers there is no list update to read, so the empty view has to be the last
        // call.
        if (step.listed.empty()) {
            EXPECT_EQ(m_view.calls().back(), RecordingBoostedOddsView::Record(BoostedOddsShowEmptyView{}));
        } else {
            EXPECT_EQ(listedIds(), step.listed);
        }
        EXPECT_EQ(m_tracking->hits, step.hit ? std::vector<std::string>{step.hit} : std::vector<std::string>{});
    }
}

TEST_F(BoostedOddsPresenterTest, SelectedSportIds_EdgeCases) {
    const SportFilterUIModel all{SportFilterUIModel::AllSports{}, "Tous", std::nullopt, true, ""};
    const SportFilterUIModel foot{SportFilterUIModel::Sport{kFoot}, "Foot", std::nullopt, true, "Football"};
    SportFilterUIModel allOff = all;
    allOff.isSelected = false;
    // No chips give an empty list, while a selected all-sports chip gives no value at all, meaning
    // no filter, even with a sport selected beside it. Once all sports is off, the selected ids
    // are returned.
    EXPECT_EQ(BoostedOddsPresenter::selectedSportIds({}), std::vector<std::int64_t>{});
    EXPECT_EQ(BoostedOddsPresenter::selectedSportIds({all, foot}), std::nullopt);
    EXPECT_EQ(BoostedOddsPresenter::selectedSportIds({allOff, foot}), std::vector<std::int64_t>{kFoot});
}

TEST_F(BoostedOddsPresenterTest, Toggle_UpdatesTheFooterWhileListedAndTheWholeListOnceFilteredOut) {
    m_presenter->reloadData(m_view.sports());
    // Captured before the taps, as a footer on screen carries the tracking data it was built with.
    const auto tracking = BoostedOddsPresentationMapping::trackingData(m_offer->offers[1]);

    m_view.clearCalls();
    m_presenter->didTapBoostedOdds(2, true, tracking, m_view.sports());
    ASSERT_EQ(m_view.calls().size(), 1u);
    const auto footer = m_view.lastOf<BoostedOddsUpdateFooter>();
    ASSERT_TRUE(footer);
    // Row first, then section: the footer follows a header and two lines, and combination 2 is the
    // second section.
    EXPECT_EQ(footer->position, (BoostedOddsRowPosition{3, 1}));
    EXPECT_TRUE(footer->data[1].elements[3].as<BoostedOddsOfferFooterUIModel>()->isSelected);
    EXPECT_EQ(m_tracking->hits, std::vector<std::string>{"add cotes_boostees"});

    // The chips captured at the tap say foot only: tennis's section is no longer listed.
    tap("Foot");
    m_view.clearCalls();
    m_tracking->hits.clear();
    // Rewrites the selection explicitly so that football alone is on, whatever the view last
    // received.
    auto chipsBeforeTap = m_view.sports();
    for (auto& chip : chipsBeforeTap) chip.isSelected = std::holds_alternative<SportFilterUIModel::Sport>(chip.type) &&
                                                         std::get<SportFilterUIModel::Sport>(chip.type).sportId == kFoot;
    // Combination 2 is not in the football list, so there is no footer position to send. The whole
    // list goes out instead, and the removal is still tracked.
    m_presenter->didTapBoostedOdds(2, false, tracking, chipsBeforeTap);
    ASSERT_EQ(m_view.calls().size(), 1u);
    EXPECT_EQ(listedIds(), (std::vector<std::int64_t>{1, 3}));
    EXPECT_EQ(m_tracking->hits, std::vector<std::string>{"remove cotes_boostees"});
}

TEST_F(BoostedOddsPresenterTest, RefusedToggle_RefreshesTheFooterFromTheCartAndTracksNothing) {
    m_presenter->reloadData(m_view.sports());
    // The cart refuses the toggle, so the offer's selection stays empty.
    m_cart->failToggles = true;
    m_view.clearCalls();

    m_presenter->didTapBoostedOdds(1, true, BoostedOddsPresentationMapping::trackingData(m_offer->offers[0]), m_view.sports());

    const auto footer = m_view.lastOf<BoostedOddsUpdateFooter>();
    ASSERT_TRUE(footer);
    // The tap asked for selected, but the footer sent back says otherwise. The view needs this
    // update even though the data is unchanged, because its button has already flipped.
    EXPECT_FALSE(footer->data[0].elements[footer->position.row].as<BoostedOddsOfferFooterUIModel>()->isSelected);
    EXPECT_TRUE(m_tracking->hits.empty());
}

TEST_F(BoostedOddsPresenterTest, NoOfferForTheSelectedSports_ShowsTheEmptyView) {
    // The sports are kept, so chips can still be built while the list has nothing to show.
    m_offer->offers.clear();
    m_presenter->reloadData(m_view.sports());
    EXPECT_EQ(m_view.calls().back(), RecordingBoostedOddsView::Record(BoostedOddsShowEmptyView{}));
    EXPECT_TRUE(m_view.callsOf<BoostedOddsUpdateData>().empty());
}

TEST_F(BoostedOddsPresenterTest, DetachedPresenter_ReachesNoViewAndNotice_FollowsOnlyWhileAttached) {
    m_arjel->setRawArjelState(1);
    // The whole list of calls is compared: one state change gives one update and nothing besides.
    EXPECT_EQ(m_view.calls(), (std::vector<RecordingBoostedOddsView::Record>{BoostedOddsUpdateArjel{ArjelState::second}}));
    m_presenter->detachView();
    m_view.clearCalls();
    // Three triggers follow the detachment: a state change, a reload and a tap. The last two also
    // pass empty chips, and the tap has no tracking data, which must be accepted.
    m_arjel->setRawArjelState(0);
    m_presenter->reloadData({});
    m_presenter->didTapBoostedOdds(1, true, std::nullopt, {});
    EXPECT_TRUE(m_view.calls().empty());
}

TEST_F(BoostedOddsPresenterTest, GoToHomeAndNotice_TrackThenNavigate) {
    std::vector<std::string> opened;
    int homes = 0;
    // The first route goes home and the second opens an address. Each tap must use its own route
    // once and leave one hit.
    m_presenter->setRoutes({[&] { ++homes; }, [&](const platform::Url& url) { opened.push_back(url.absoluteString()); }});
    m_presenter->didTapGoToHome();
    m_presenter->didTapArjelFooter();
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(opened, std::vector<std::string>{"https://www.joueurs-info-service.fr/"});
    EXPECT_EQ(m_tracking->hits, (std::vector<std::string>{"goToHome", "arjel"}));
}

}  // namespace
}  // namespace quorva::test
