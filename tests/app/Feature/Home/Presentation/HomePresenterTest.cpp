/*
 * Drives the home presenter through its appearance and its taps, then checks where an action can
 * show: the calls recorded by the view, the tracking hits, the reads made on the fakes and the
 * screens or links opened. Loads go from the worker queue to the main queue, so a test calls the
 * presenter, settles the stack and then looks at the rows. Hits and view calls pile up, which is
 * why the case loops clear them, take a mark or start from a fresh stack.
 */
#include "app/Feature/Home/Presentation/HomePresenter.h"

#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertsPresentationMapping.h"

#include "tests/Support/Fakes/RecordingHomeView.h"
#include "tests/app/Feature/Home/HomeScreenStack.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

class HomePresenterTest : public ::testing::Test {
protected:
    // Observing has to start first, since viewWillAppear already reports to the view, for instance
    // the footer; settling then brings the rows in.
    void appear(bool isDarkMode = false) {
        stack.presenter->startObserving(&view);
        stack.presenter->viewWillAppear(isDarkMode);
        stack.settle();
    }
    // What a selection's reloads were: events and adverts read since the mark.
    std::pair<std::size_t, int> loadsSince(std::size_t events, int adverts) const {
        // Both counters add up over a test, so the difference from the mark is the number of reads
        // since.
        return {stack.eventLoads() - events, stack.adverts->getAdvertsCount - adverts};
    }
    std::vector<std::string> shownAdverts() const {
        // The placeholder tells a view that was never given adverts from one that was given an
        // empty list.
        const auto shown = view.lastOf<ShowHomeAdverts>();
        return shown ? shown->advertIds : std::vector<std::string>{"(none)"};
    }

    FakeOfferHomeStack stack;
    RecordingHomeView view;
};

TEST_F(HomePresenterTest, Appearance_FooterHitEventsAdvertsThenTheConsentCheck) {
    struct Case {
        const char* name;
        bool validConsent;
        std::vector<std::string> appCoordinatorLog;
    };
    for (const auto& c : {Case{"valid consent", true, {"notification check"}},
                          Case{"no consent", false, {"navigate " + describe(AppDestination::PrivacyPopin{})}}}) {
        SCOPED_TRACE(c.name);
        // These hide the fixture's members, so that each case has its own consent, log and queues.
        FakeOfferHomeStack stack;
        RecordingHomeView view;
        stack.privacy->validConsent = c.validConsent;
        stack.adverts->adverts = {actionAdvert("a1", AdvertTargetType::webView, "https://promo.test/a1")};
        stack.presenter->startObserving(&view);
        stack.presenter->viewWillAppear(true);

        ASSERT_EQ(view.calls().size(), 2U);  // the badge, the footer; the list and the adverts come later
        EXPECT_EQ(std::get<SetHomeFavoriteCount>(view.calls()[0]), SetHomeFavoriteCount{0});
        EXPECT_EQ(std::get<UpdateHomeArjelFooter>(view.calls()[1]), UpdateHomeArjelFooter{ArjelState::first});
        EXPECT_EQ(stack.eventLoads(), 0U) << "the offer is read on the worker queue";
        EXPECT_EQ(stack.tracking->hits, std::vector<std::string>{"screen dark"});
        // Consent refused asks for the pop-in at once; granted, the notification check waits.
        if (!c.validConsent) {
            EXPECT_EQ(stack.appCoordinator->log, c.appCoordinatorLog);
        }
        // The queues are turned one at a time, not through settle, to show that the read belongs
        // to the worker and the reload to main.
        stack.worker->runUntilIdle();
        EXPECT_EQ(stack.eventLoads(), 1U);
        EXPECT_TRUE(view.callsOf<ReloadHomeTable>().empty()) << "the rows reach the view on the main queue";
        stack.main->runUntilIdle();
        const auto reloads = view.callsOf<ReloadHomeTable>();
        ASSERT_EQ(reloads.size(), 1U);
        EXPECT_TRUE(reloads.front().oldData.empty());
        EXPECT_FALSE(reloads.front().animated);
        // Events 1 and 2 are the home table's; 3 comes from the rest of the offer that completes
        // the list.
        EXPECT_EQ(view.shownEventIds(), (std::vector<std::int64_t>{1, 2, 3}));
        EXPECT_EQ(view.callsOf<ShowHomeAdverts>(), std::vector<ShowHomeAdverts>{{{"a1"}}});
        // After the delay the log is checked in both cases: granted consent has now led to the
        // notification check, and refused consent has added nothing to the pop-in.
        stack.main->advance(HomePresenter::kConsentCheckDelay);
        EXPECT_EQ(stack.appCoordinator->log, c.appCoordinatorLog);
    }
}

TEST_F(HomePresenterTest, Appearance_NoticeStateRawOneShowsTheSecondText) {
    stack.presenter->startObserving(&view);
    // Of these values only raw 1 gives the second text; 0 and the unknown 7 both fall back to the
    // first.
    for (const auto& [raw, expected] : std::vector<std::pair<int, ArjelState>>{
             {1, ArjelState::second}, {0, ArjelState::first}, {7, ArjelState::first}}) {
        SCOPED_TRACE(raw);
        view.clearCalls();
        stack.arjel->setRawArjelState(raw);
        // No queue is run before this check, so the change must reach the view within the call,
        // and exactly once.
        EXPECT_EQ(view.callsOf<UpdateHomeArjelFooter>(), std::vector<UpdateHomeArjelFooter>{{expected}}) << "the change";
        view.clearCalls();
        stack.presenter->viewWillAppear(false);
        EXPECT_EQ(view.callsOf<UpdateHomeArjelFooter>(), std::vector<UpdateHomeArjelFooter>{{expected}}) << "the appearance";
    }
}

TEST_F(HomePresenterTest, ToggleOutcome_ReloadsAfterAFailureAndAfterARowSuccessOnly) {
    struct Case {
        const char* name;
        std::int64_t pos;  // 3 is suspended: the cart refuses it
        bool fromAdvert;
        std::pair<std::size_t, int> expectedLoads;  // events, adverts
        std::vector<std::string> expectedHits;
    };
    // An accepted row tap re-reads the adverts but not the events, and an accepted advert tap
    // re-reads neither; a refusal re-reads both, so that what was tapped is drawn from the cart
    // again. The hit is expected even when the cart refuses.
    const std::vector<Case> cases{
        {"row, accepted", 1, false, {0, 1}, {"outcome 11/1 on"}},
        {"row, refused", 3, false, {1, 1}, {"outcome 11/3 on"}},
        {"advert, accepted", 2, true, {0, 0}, {"outcome 11/2 on from advert touch 3"}},
        {"advert, refused", 3, true, {1, 1}, {"outcome 11/3 on from advert touch 3"}},
    };
    // Appears once for all the cases, so the cart carries over: the two accepted taps leave the
    // two bets counted after the loop.
    appear();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stack.tracking->hits.clear();
        const auto events = stack.eventLoads();
        const auto adverts = stack.adverts->getAdvertsCount;
        std::optional<AdvertTrackingSelfPromotionModel> touch;
        if (c.fromAdvert) touch = AdvertTrackingSelfPromotionModel{3, "Le choc", "promo_1"};
        // Row and advert taps differ in the last three arguments: the two flags swap, and only an
        // advert brings a touch.
        stack.presenter->toggleOutcome(1, 11, c.pos, true, !c.fromAdvert, c.fromAdvert, touch);
        stack.settle();
        EXPECT_EQ(loadsSince(events, adverts), c.expectedLoads);
        EXPECT_EQ(stack.tracking->hits, c.expectedHits);
    }
    EXPECT_EQ(stack.cart.betCount(), 2U);
    // The list drawn after a refusal shows the cart: outcomes 1 and 2 of market 11 selected.
    const auto& rows = view.data().front().elements;
    const auto* outcomes = rows.at(1).as<ThreeColumnsOneLineUIModel>();
    ASSERT_NE(outcomes, nullptr);
    std::vector<bool> selected;
    // An empty slot counts as not selected.
    for (const auto& outcome : outcomes->outcomes) selected.push_back(outcome && outcome->isSelected);
    EXPECT_EQ(selected, (std::vector<bool>{true, true, false}));
}

TEST_F(HomePresenterTest, BoostedOdd_TouchOnlyWhenSelectedAndReloadAfterAFailure) {
    struct Case {
        const char* name;
        bool isSelected;
        bool fails;
        std::vector<std::string> expectedHits;
        std::vector<std::string> expectedBoostedHits;
        std::pair<std::size_t, int> expectedLoads;
    };
    // The touch goes with a selection, refused or not, while the boosted hit is sent for a removal
    // too. Of the three, only the refusal reloads events and adverts.
    const std::vector<Case> cases{
        {"added", true, false, {"touch 7"}, {"add homepage"}, {0, 0}},
        {"removed", false, false, {}, {"remove homepage"}, {0, 0}},
        {"refused", true, true, {"touch 7"}, {"add homepage"}, {1, 1}},
    };
    appear();
    // The model stays the same over the cases; the new state comes from the separate argument of
    // the tap.
    const BoostedOddAdvertUIModel boosted{42, "1,80", "2,40", false, {}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stack.tracking->hits.clear();
        stack.boostedTracking->hits.clear();
        stack.boostedCart->failToggles = c.fails;
        const auto events = stack.eventLoads();
        const auto adverts = stack.adverts->getAdvertsCount;
        stack.presenter->didTapBoostedOdd(boosted, {7, "Cote boostée", "promo_2"}, c.isSelected);
        stack.settle();
        EXPECT_EQ(stack.tracking->hits, c.expectedHits);
        EXPECT_EQ(stack.boostedTracking->hits, c.expectedBoostedHits);
        EXPECT_EQ(loadsSince(events, adverts), c.expectedLoads);
    }
    // The refused tap is in the list too, so the cart was asked before the reload.
    EXPECT_EQ(stack.boostedCart->toggles, (std::vector<std::int64_t>{42, 42, 42}));
}

TEST_F(HomePresenterTest, LoadAdverts_OnlyThoseWithAnOfferAndNoneWhenSwitchedOff) {
    // An advert whose offer is empty has nothing to present and must be dropped from between its
    // two neighbours.
    auto withoutOffer = actionAdvert("gone", AdvertTargetType::browser, "https://promo.test/gone");
    withoutOffer.offer.reset();
    stack.adverts->adverts = {outcomeAdvert("o1", 1, 11, 1), withoutOffer, boostedAdvert("b1", 42)};
    appear();
    stack.main->runUntilIdle();
    EXPECT_EQ(shownAdverts(), (std::vector<std::string>{"o1", "b1"}));

    // After the switch a load must send the view an empty list: without a new call, lastOf would
    // still return o1 and b1.
    stack.cart.settings.setValue("adverts_isEnabled", false);
    stack.presenter->loadAdverts();
    stack.main->runUntilIdle();
    EXPECT_EQ(shownAdverts(), std::vector<std::string>{});
}

TEST_F(HomePresenterTest, Observations_RunOnlyWhileTheScreenIsShown) {
    appear();
    stack.main->runUntilIdle();
    // One change for each observed source: the favourites, the notice and the bet-slip area, whose
    // closing triggers a reload.
    stack.favorites->toggleFavoriteEvent({3, 100, std::nullopt}, true);
    stack.arjel->switchState();
    stack.broadcaster->notify<DematObserving>([](DematObserving& observer) { observer.dematWillClose(); });
    stack.settle();
    EXPECT_EQ(view.lastOf<SetHomeFavoriteCount>(), SetHomeFavoriteCount{1});
    EXPECT_EQ(view.lastOf<UpdateHomeArjelFooter>(), UpdateHomeArjelFooter{ArjelState::second});
    // One reload from the appearance and one from the closing; the adverts below count the same
    // way.
    EXPECT_EQ(view.callsOf<ReloadHomeTable>().size(), 2U);
    EXPECT_EQ(view.callsOf<ShowHomeAdverts>().size(), 2U);

    stack.presenter->stopObserving();
    // With the calls cleared, an entry found later can only come from an observation that outlived
    // the stop.
    view.clearCalls();
    const auto events = stack.eventLoads();
    stack.favorites->toggleFavoriteEvent({2, 100, std::nullopt}, true);
    stack.arjel->switchState();
    stack.broadcaster->notify<DematObserving>([](DematObserving& observer) { observer.dematWillClose(); });
    stack.settle();
    EXPECT_TRUE(view.calls().empty());
    EXPECT_EQ(stack.eventLoads(), events) << "not registered for the bet-slip area while hidden";
}

TEST_F(HomePresenterTest, LoadEvents_AnExpandedEventStaysExpandedAcrossReloads) {
    appear();
    // Index 1 holds event 2 as long as event 1 comes before it; the last part of the test reads
    // front() for that reason.
    const auto rowsOfEvent2 = [this] { return view.data().at(1).elements.size(); };
    const auto collapsed = rowsOfEvent2();
    // Event 99 is not in the list, so its expanded mark must have no effect.
    view.expanded = {2, 99};
    stack.presenter->loadEvents();
    stack.settle();
    EXPECT_EQ(rowsOfEvent2(), collapsed + 2) << "the fourth market's title and outcomes";
    // The show-more row is looked up from the end, as the one before the event's last row.
    const auto* showMore = view.data().at(1).elements.at(rowsOfEvent2() - 2).as<ShowMoreOrLessUIModel>();
    ASSERT_NE(showMore, nullptr);
    EXPECT_EQ(showMore->showMoreState, ShowMoreState::expanded);
    // Event 1 left the home table: it leaves the list, event 2 keeps its state.
    stack.offer->homeEvents = platform::ok(std::vector{homeDataEvent(2, 21, 4)});
    // Expansion follows the event id and not the position: event 2 moves from index 1 to 0 and
    // keeps its two extra rows.
    stack.presenter->loadEvents();
    stack.settle();
    EXPECT_EQ(view.shownEventIds(), (std::vector<std::int64_t>{2, 3}));
    EXPECT_EQ(view.data().front().elements.size(), collapsed + 2);
    EXPECT_FALSE(view.lastOf<ReloadHomeTable>()->animated);
}

TEST_F(HomePresenterTest, LoadEvents_OnlyTheLatestReadIsShownAndATapDuringAReadStaysSelected) {
    appear();
    view.clearCalls();
    // Both loads are asked for before a queue runs, so the first is already outdated when its rows
    // would be shown.
    stack.presenter->loadEvents();
    stack.presenter->loadEvents();
    stack.settle();
    EXPECT_EQ(view.callsOf<ReloadHomeTable>().size(), 1U) << "an older read is dropped";

    // A read that took the cart before the tap would show the outcome unselected again.
    const auto selectedOutcomes = [this] {
        // A missing outcomes row yields an empty vector, which fails the comparison instead of
        // dereferencing null.
        const auto* outcomes = view.data().front().elements.at(1).as<ThreeColumnsOneLineUIModel>();
        std::vector<bool> selected;
        if (outcomes) {
            for (const auto& outcome : outcomes->outcomes) selected.push_back(outcome && outcome->isSelected);
        }
        return selected;
    };
    // The closing asks for a read and the tap follows before a queue has run. The list must still
    // end with outcome 2 selected, and 1 and 3 not.
    stack.presenter->dematWillClose();
    stack.presenter->toggleOutcome(1, 11, 2, true, false, false, std::nullopt);
    stack.settle();
    EXPECT_EQ(stack.cart.betCount(), 1U);
    EXPECT_EQ(selectedOutcomes(), (std::vector<bool>{false, true, false}));
}

TEST_F(HomePresenterTest, AdvertAction_ByTargetAfterItsTouch) {
    struct Case {
        const char* name;
        std::optional<AdvertTargetType> target;
        std::optional<std::string> url;
        std::optional<AppScreen::Kind> presented;
        std::vector<std::string> opened;
        std::vector<std::string> appCoordinatorLog;
    };
    // Each target has its own exit: the web view is presented, the browser address goes to the url
    // callback and the deep link to the app coordinator. Without a target or an address nothing
    // opens, yet the touch is still sent.
    const std::vector<Case> cases{
        {"web view", AdvertTargetType::webView, "https://promo.test/w", AppScreen::Kind::webview, {}, {}},
        {"browser", AdvertTargetType::browser, "https://promo.test/b", std::nullopt, {"https://promo.test/b"}, {}},
        {"deep link", AdvertTargetType::deeplink, "quorvasport://sports/sport/100", std::nullopt, {},
         {"link quorvasport://sports/sport/100"}},
        {"no target", std::nullopt, "https://promo.test/n", std::nullopt, {}, {}},
        {"no url", AdvertTargetType::webView, std::nullopt, std::nullopt, {}, {}},
    };
    appear();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stack.tracking->hits.clear();
        stack.openedUrls.clear();
        stack.appCoordinator->log.clear();
        stack.tabBar->presented.reset();
        // Puts a second screen on the tab so that a return to the root can be seen: the stack goes
        // from 2 to 1 for the deep link and stays at 2 otherwise.
        stack.tabBar->stacks[0].push_back(AppScreen{AppScreen::Kind::childScreen, "pushed"});
        // Uses the real mapping, so the cases also cover how a missing target or url passes
        // through it; std::get throws if the offer is not an action.
        const auto action = std::get<AdvertActionUIModel>(
            AdvertsPresentationMapping::map(actionAdvert("a", c.target, c.url))->offer);
        // The stack is not settled afterwards: the hit and the exit are both expected within the
        // call.
        stack.presenter->didTapAdvertAction(action, {4, "Offre", "promo_1"});
        EXPECT_EQ(stack.tracking->hits, std::vector<std::string>{"touch 4"});
        EXPECT_EQ(stack.tabBar->presented ? std::optional(stack.tabBar->presented->kind) : std::nullopt, c.presented);
        if (c.presented) {
            ASSERT_TRUE(stack.tabBar->presented->page);
            EXPECT_EQ(stack.tabBar->presented->page->url.absoluteString(), *c.url);
            EXPECT_TRUE(stack.tabBar->presented->page->hasOwnProcessPool);
        }
        EXPECT_EQ(stack.openedUrls, c.opened);
        EXPECT_EQ(stack.appCoordinator->log, c.appCoordinatorLog);
        // A deep link leaves from the tab's root.
        EXPECT_EQ(stack.tabBar->stacks[0].size() == 1, c.target == AdvertTargetType::deeplink && c.url);
        // Leaves the tab at its root for the next case, which pushes its own screen again.
        stack.tabBar->resetStack(0);
    }
}

TEST_F(HomePresenterTest, FavouritesAndNotice_TrackThenStoreOrOpen) {
    appear();
    const EventInformationsModel event{3, "Home 3 - Away", std::nullopt, 100, "Football", "Ligue 1"};
    // The presenter changes the favourites, and the new count is expected at the view without a
    // queue being run.
    stack.presenter->toggleFavorite(event, true);
    EXPECT_EQ(stack.favorites->favorites, (std::vector<FavoriteEventDomainModel>{{3, 100, std::nullopt}}));
    EXPECT_EQ(view.lastOf<SetHomeFavoriteCount>(), SetHomeFavoriteCount{1});
    stack.presenter->toggleFavorite(event, false);
    EXPECT_TRUE(stack.favorites->favorites.empty());
    EXPECT_EQ(view.lastOf<SetHomeFavoriteCount>(), SetHomeFavoriteCount{0});

    stack.presenter->didTapFavoriteEvents();
    stack.presenter->openGameAddictionHelp();
    // Home and favourite hits share one list, so this also fixes their order, starting with the
    // page view from appear.
    EXPECT_EQ(stack.tracking->hits, (std::vector<std::string>{"screen light", "favourite on 3", "favourite off 3",
                                                              "favourites click", "notice click"}));
    // One entry for the star switched on and one for the star switched off; opening the favourites
    // adds none.
    EXPECT_EQ(stack.favoritesTracking->pages,
              (std::vector<FavoriteEventsTrackingPage>{FavoriteEventsTrackingPage::home, FavoriteEventsTrackingPage::home}));
    EXPECT_EQ(stack.tabBar->stacks[0].back(), AppScreen{AppScreen::Kind::favoriteEvents});
    ASSERT_EQ(stack.openedUrls.size(), 1U);
    // Compared with the configuration and not with a written address, so the test holds when the
    // configured address changes.
    EXPECT_EQ(stack.openedUrls[0], stack.cart.settings.configuration->legalGameAddictionUrl().absoluteString());
}

}  // namespace
}  // namespace quorva::test
