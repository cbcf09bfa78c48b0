/*
 * Drives the sports presenter through appearance, favourite changes, taps and disappearance, and
 * reads the outcome from three recorders: the view, the analytics source and the coordinator.
 * Tests that need a displayed list call appear() first, which attaches the view and then loads.
 * Stores and recorders are shared with the presenter, so a test can change a store between two
 * steps and clear a recorder to see only what follows.
 */
#include "app/Feature/SportsOffer/Presentation/SportsPresenter.h"

#include "app/Feature/Tracking/FavoriteCompetitions/FavoriteCompetitionsTrackingRepository.h"
#include "app/Feature/FavoriteCompetitions/Domain/FavoriteCompetitionsTrackingUseCase.h"
#include "app/Feature/FavoriteCompetitions/Domain/FavoriteCompetitionsUseCase.h"
#include "app/Feature/SportsOffer/Data/SportsTrackingRepository.h"
#include "app/Feature/SportsOffer/Domain/SportsAndFavCompetsUseCase.h"
#include "app/Feature/SportsOffer/Domain/SportsTopFootUseCase.h"
#include "app/Feature/SportsOffer/Domain/SportsTrackingUseCase.h"
#include "tests/Support/Fakes/FakeFavoriteCompetitionsRepository.h"
#include "tests/Support/Fakes/FakeFavoriteEventsUseCase.h"
#include "tests/Support/Fakes/FakeSportsOfferRepository.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/Fakes/RecordingSportsCoordinator.h"
#include "tests/Support/Fakes/RecordingSportsView.h"
#include "tests/Support/InMemoryConfiguration.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

using namespace test;
using sportsview::Display;
using sportsview::FavoriteEventsCount;
using Ids = std::vector<std::int64_t>;

// Four sports on offer, football with the two configured top-football competitions; the
// presenter over the real use cases and tracking, on in-memory stores.
class SportsPresenterTest : public ::testing::Test {
protected:
    // The sports are not in id order, so the expected 100, 600, 200, 300 can only come from the
    // offer's own order. Four of them leave at least one closed when the first three sections
    // open.
    SportsPresenterTest() {
        offer->sports = {{100, "Football", "F", {{241, "Ligue 1", 100, 1, "fr"}, {243, "Liga", 100, 2, "es"}}},
                         {600, "Tennis", "T", {{601, "ATP", 600, 1, "int"}}},
                         {200, "Basket", "B", {{201, "NBA", 200, 1, "us"}}},
                         {300, "Rugby", "R", {{301, "Top 14", 300, 1, "fr"}}}};
        // This record and the two competitions on offer below are what the combined top-football
        // entry needs to appear in sport 100.
        offer->sportRecords[100] = {100, "Football", "F"};
        offer->competitionsOnOffer = {{241, {241, "Ligue 1", 100, 1, "fr"}}, {243, {243, "Liga", 100, 2, "es"}}};
        // Set after the presenter is built; the group is read when the list is loaded.
        configuration.setValue("topFootCompIds", "241,243");
        presenter->setCoordinator(coordinator);
    }

    // The view is attached first, because a load without one displays nothing, although it is
    // still tracked.
    void appear() {
        presenter->viewWillAppear(&view);
        presenter->loadData(std::nullopt, true);
    }
    // Returns copies, so a result stays usable after the recorded screens are cleared.
    std::vector<AnalyticsScreenDataModel> screensNamed(const std::string& name) const {
        std::vector<AnalyticsScreenDataModel> found;
        for (const auto& s : analytics->screens) {
            if (s.name == name) found.push_back(s);
        }
        return found;
    }

    // Built in declaration order: the presenter takes the stores and recorders above it, so they
    // have to come first.
    InMemoryConfiguration configuration;
    std::shared_ptr<FakeSportsOfferRepository> offer = std::make_shared<FakeSportsOfferRepository>();
    std::shared_ptr<FakeFavoriteCompetitionsRepository> favorites = std::make_shared<FakeFavoriteCompetitionsRepository>();
    std::shared_ptr<FakeFavoriteEventsUseCase> favoriteEvents = std::make_shared<FakeFavoriteEventsUseCase>();
    std::shared_ptr<RecordingAnalyticsDataSource> analytics = std::make_shared<RecordingAnalyticsDataSource>();
    // The fixture owns the coordinator and the presenter does not keep it alive, which is how a
    // test can make it go away.
    std::shared_ptr<RecordingSportsCoordinator> coordinator = std::make_shared<RecordingSportsCoordinator>();
    // The tracking repository gets no push source, so these tests see the web analytics side only.
    std::shared_ptr<SportsPresenter> presenter = std::make_shared<SportsPresenter>(SportsPresenter::Dependencies{
        std::make_shared<SportsAndFavCompetsUseCase>(
            offer, favorites, std::make_shared<SportsTopFootUseCase>(offer, configuration.configuration, favorites)),
        std::make_shared<SportsTrackingUseCase>(std::make_shared<SportsTrackingRepository>(analytics, nullptr)),
        favoriteEvents, std::make_shared<FavoriteCompetitionsUseCase>(favorites),
        std::make_shared<FavoriteCompetitionsTrackingUseCase>(std::make_shared<FavoriteCompetitionsTrackingRepository>(analytics)),
        analytics});
    RecordingSportsView view;
};

// The cases run on one presenter, so each clears what the previous one stored and recorded, and
// ends by letting the view disappear.
TEST_F(SportsPresenterTest, Appearance_FirstThreeSectionsOpen_CountShown_PageTrackedWithFavouriteCount) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::optional<std::int64_t>, int>> stored;  // compId (none: top football), seconds
        Ids expanded;
        // Favourites shown, not favourites stored: 999 is stored but not on offer, so it counts
        // for 0.
        std::int64_t trackedCount;
    };
    // The favourites section, id 0, takes one of the three open places and pushes Basket (200)
    // out. It does so even when it is empty, as with 999.
    const std::vector<Case> cases{
        {"no favourite", {}, {100, 600, 200}, 0},
        {"favourites", {{601, 2}, {std::nullopt, 1}}, {0, 100, 600}, 2},
        {"favourites none on offer", {{999, 1}}, {0, 100, 600}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        favorites->stored.clear();
        for (const auto& [id, at] : c.stored) {
            // A record without a competition id stands for the top-football group.
            favorites->store(id ? FavoriteCompetitionType::actual : FavoriteCompetitionType::topFoot, id, at);
        }
        view.clearCalls();
        analytics->screens.clear();
        // Set before the appearance, so that the view receives the 3 without waiting for a later
        // change.
        favoriteEvents->setCount(3);
        appear();
        // Also guards the index below, and rules out a second display for a single load.
        ASSERT_EQ(view.calls().size(), 2u) << "the count, then one display";
        EXPECT_EQ(view.calls()[0], RecordingSportsView::Record(FavoriteEventsCount{3}));
        const auto display = view.lastOf<Display>();
        EXPECT_EQ(display->expandedSportSectionsIds, c.expanded);
        const auto pages = screensNamed("page_sport");
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0].level2, 2);
        EXPECT_EQ(pages[0].chapters, (std::vector<std::string>{"page_sport"}));
        EXPECT_EQ(pages[0].screenCustomVars, (std::vector<AnalyticsCustomValue>{c.trackedCount}));
        // Detaches the view, so the next case starts from a new appearance.
        presenter->viewDidDisappear();
    }
}

TEST_F(SportsPresenterTest, Sections_FavouritesInCreationOrderThenSports) {
    // ATP is stored first but with the later time, 20 against 10, so the group can lead only if
    // the times are sorted.
    favorites->store(FavoriteCompetitionType::actual, 601, 20);
    favorites->store(FavoriteCompetitionType::topFoot, std::nullopt, 10);
    appear();
    const auto display = view.lastOf<Display>();
    ASSERT_TRUE(display);
    EXPECT_EQ(display->sportIds, (Ids{0, 100, 600, 200, 300}));
    EXPECT_EQ(display->rowIds[0][0], "SportSectionHeaderUIModel_0");
    // Competitions are shown two to a row, left and right, so two favourites need a single row
    // under the header.
    ASSERT_EQ(display->rowIds[0].size(), 2u) << "header and one row of two competitions";
    const auto& favouriteRow = std::get<CompetitionsUIModel>(display->sections[0].elementsInsideExpandZone[0].model);
    EXPECT_TRUE(std::holds_alternative<TopFootCompetitionId>(favouriteRow.competitionLeft->id)) << "stored first";
    EXPECT_EQ(favouriteRow.competitionRight->comp, "ATP");
    // Football's three competitions make two rows: the group with Ligue 1, then Liga alone. The id
    // of such a row joins the sport id and the names it holds.
    EXPECT_EQ(display->rowIds[1], (std::vector<std::string>{"SportSectionHeaderUIModel_100", "100",
                                                            "100_" + favouriteRow.competitionLeft->comp + "_Ligue 1",
                                                            "100_Liga"}));
}

// Follows one list through the addition of a competition, the addition of the group and a removal.
// The open sections are passed in with each switch, and the reload starts from them.
TEST_F(SportsPresenterTest, FavouriteSwitch_StoresReloadsWithFavouritesOpen_TracksTheSwitchNotThePage) {
    appear();
    // Cleared so that a page_sport found afterwards could come only from the reload.
    analytics->screens.clear();
    view.clearCalls();
    presenter->didChangeFavoriteCompetition(true, ActualCompetitionId{601}, "Tennis", "ATP", {100, 200});
    ASSERT_EQ(favorites->stored.size(), 1u);
    EXPECT_EQ(favorites->stored[0].compId, 601);
    auto display = view.lastOf<Display>();
    EXPECT_EQ(display->sportIds.front(), 0) << "the favourite section is created";
    // The new section 0 goes to the end of the open ids, although it is displayed first.
    EXPECT_EQ(display->expandedSportSectionsIds, (Ids{100, 200, 0}));
    EXPECT_TRUE(screensNamed("page_sport").empty());
    ASSERT_EQ(analytics->screens.size(), 1u);
    const auto& added = analytics->screens[0];
    EXPECT_EQ(added.name, "ajout_competition_favorite");
    EXPECT_EQ(added.level2, 7);
    EXPECT_EQ(added.pageType, std::optional<std::string>("favoris"));
    EXPECT_EQ(added.screenCustomVars, (std::vector<AnalyticsCustomValue>{std::string("Tennis"), std::string("ATP")}));
    EXPECT_EQ(added.appCustomVars.at(AnalyticsAppCustomVar::competition), "ATP");

    // Section 0 is among the open ids already, so it is not added a second time and 0, 100 stays
    // as it is.
    presenter->didChangeFavoriteCompetition(true, TopFootCompetitionId{{241, 243}}, "Football", "Top", {0, 100});
    EXPECT_EQ(view.lastOf<Display>()->expandedSportSectionsIds, (Ids{0, 100})) << "already open";
    EXPECT_EQ(favorites->stored.back().type, FavoriteCompetitionType::topFoot);
    // The group is stored by its type alone, without the ids 241 and 243.
    EXPECT_FALSE(favorites->stored.back().compId);

    // ATP goes but the group remains a favourite, so one record is left. Section 0 still exists,
    // yet a removal does not open it.
    presenter->didChangeFavoriteCompetition(false, ActualCompetitionId{601}, "Tennis", "ATP", {100});
    EXPECT_EQ(view.lastOf<Display>()->expandedSportSectionsIds, (Ids{100})) << "a removal keeps the expansions";
    EXPECT_EQ(analytics->screens.back().name, "retrait_competition_favorite");
    EXPECT_EQ(favorites->stored.size(), 1u);
}

// Each tap must give one click and one destination; the exact lists compared below fail on a
// second of either.
TEST_F(SportsPresenterTest, Taps_ClickThenDestination) {
    // The third field is the title of the section tapped in and becomes the click's second
    // chapter, so a tap among the favourites can be told from one in the sport.
    const CompetUIModel ligue1{"Ligue 1", ActualCompetitionId{241}, "Mes compétitions"};
    const CompetUIModel top{"Top foot", TopFootCompetitionId{{241, 243}}, "Football"};
    struct Case {
        const char* name;
        std::function<void(SportsPresenter&)> tap;
        RecordingAnalyticsDataSource::Click click;
        SportsCoordinatorDestination destination;
    };
    // A single competition opens by its id, while the group passes on its whole model, since it
    // stands for several ids. The favourite events use level 7, with the page as the name and the
    // action as the chapter.
    const std::vector<Case> cases{
        {"a competition", [&](auto& p) { p.didSelectCompetition(ligue1); },
         {{"page_sport", "Mes compétitions"}, 2, "Ligue 1"}, SportsDestination::CompDetails{241}},
        {"the top-football group", [&](auto& p) { p.didSelectCompetition(top); },
         {{"page_sport", "Football"}, 2, "Top foot"}, SportsDestination::MultiCompDetails{top}},
        {"all the offer", [](auto& p) { p.didTapAllOffer(600, "Tennis"); }, {{"page_sport", "Tennis"}, 2, "toute_l_offre"},
         SportsDestination::SportDetails{600}},
        {"the favourite events", [](auto& p) { p.didTapFavoriteEvents(); }, {{"ouverture_mes_favoris"}, 7, "page_sport"},
         SportsDestination::FavoriteEvents{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The taps share one presenter, so the recorders are emptied to keep each case to its own
        // click and destination.
        coordinator->destinations.clear();
        analytics->clicks.clear();
        c.tap(*presenter);
        EXPECT_EQ(analytics->clicks, (std::vector<RecordingAnalyticsDataSource::Click>{c.click}));
        EXPECT_EQ(coordinator->destinations, (std::vector<SportsCoordinatorDestination>{c.destination}));
    }
    // Drops the owning reference, after which the presenter has no coordinator to call and the tap
    // can only be tracked.
    coordinator.reset();
    analytics->clicks.clear();
    presenter->didTapAllOffer(600, "Tennis");
    EXPECT_EQ(analytics->clicks.size(), 1u) << "the click goes even when the coordinator has gone";
}

TEST_F(SportsPresenterTest, FavouriteEventsCount_OnlyWhileVisible) {
    appear();
    // A change while the view is visible reaches it without any reload.
    favoriteEvents->setCount(4);
    EXPECT_EQ(view.lastOf<FavoriteEventsCount>(), FavoriteEventsCount{4});
    presenter->viewDidDisappear();
    // Disappearing ends the observation, so the count of 5 set below has nobody to reach.
    EXPECT_EQ(favoriteEvents->observerCount(), 0u);
    view.clearCalls();
    favoriteEvents->setCount(5);
    presenter->loadData(std::nullopt, true);
    EXPECT_TRUE(view.calls().empty()) << "no view once it has disappeared";
    // One hit comes from appear() and one from the load made without a view.
    EXPECT_EQ(screensNamed("page_sport").size(), 2u) << "tracking does not need the view";
}

// A failed read still ends in a display, without sections, and in a page hit with the count 0, so
// the visit is tracked all the same.
TEST_F(SportsPresenterTest, DatabaseError_EmptyListTrackedWithZero) {
    offer->sportsError = DBError::access();
    appear();
    EXPECT_TRUE(view.lastOf<Display>()->sportIds.empty());
    EXPECT_EQ(screensNamed("page_sport").back().screenCustomVars, (std::vector<AnalyticsCustomValue>{std::int64_t{0}}));
    // Matches the three ids expected open in the appearance test.
    EXPECT_EQ(presenter->defaultExpandedSectionNumber(), 3u);
}

}  // namespace
}  // namespace quorva
