// The sports tab's root on a generated offer: real clicks on its rows, the real use cases and
// favourite store behind them, a recording coordinator in front.
#include "app/Feature/SportsOffer/Presentation/SportsViewController.h"

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionsRealmDataSource.h"
#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionsRepository.h"
#include "app/Feature/Tracking/FavoriteCompetitions/FavoriteCompetitionsTrackingRepository.h"
#include "app/Feature/FavoriteCompetitions/Domain/FavoriteCompetitionsTrackingUseCase.h"
#include "app/Feature/FavoriteCompetitions/Domain/FavoriteCompetitionsUseCase.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventDetailsTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferCellSpares.h"
#include "app/Feature/OddsBettingOffer/Presentation/ShowMoreOrLessTableViewCell.h"
#include "app/Feature/SportsOffer/Data/SportsOfferDataSource.h"
#include "app/Feature/SportsOffer/Data/SportsOfferRepository.h"
#include "app/Feature/SportsOffer/Data/SportsTrackingRepository.h"
#include "app/Feature/SportsOffer/Domain/SportsAndFavCompetsUseCase.h"
#include "app/Feature/SportsOffer/Domain/SportsTopFootUseCase.h"
#include "app/Feature/SportsOffer/Domain/SportsTrackingUseCase.h"
#include "app/Feature/SportsOffer/Presentation/AllOfferButton.h"
#include "app/Feature/SportsOffer/Presentation/CompetitionView.h"
#include "app/Feature/SportsOffer/Presentation/SportsPresenter.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Lists/HapticFeedback.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Resources/ResourceDescriptors.h"
#include "app/Utils/Views/CounterIconView.h"
#include "app/Utils/Views/ZNTAnimatedSwitch.h"
#include "generator/OfferDatabaseGenerator.h"
#include "generator/SportsUniverse.h"
#include "tests/Support/Fakes/FakeFavoriteEventsUseCase.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/Fakes/RecordingSportsCoordinator.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace quorva::test {
namespace {

// A fixed instant, 56 times 365 days after the default date. The generator takes it as its
// reference and the data source as its clock, so the offer reads the same on whatever day the test
// runs.
const platform::Date kNow = platform::Date{} + std::chrono::hours(24 * 365 * 56);

// Builds the whole screen for each test: a generated SQLite offer, a favourites store, the real
// presenter, and a window that shows the controller. Tests act through click() and read back
// either the controller's data or the recorders.
class SportsViewControllerTest : public ::testing::Test {
protected:
    SportsViewControllerTest() {
        ZNTDesignSystem::testing::ensureFonts();
        setCurrentAppearance(Appearance::light);
        // Without animations a section opens or a switch turns at once, so the checks can follow a
        // click directly.
        platform::ui::Animations::setEnabled(false);
        backend::UniverseSettings settings;
        settings.referenceEpochSeconds = std::chrono::duration_cast<std::chrono::seconds>(kNow.time_since_epoch()).count();
        settings.profile = backend::DatabaseProfile::small;
        // The manager is given only the folder, so the file name has to be the one it opens there.
        // The file must exist before the window is shown, because that loads the list.
        backend::OfferDatabaseGenerator::generate(backend::SportsUniverse::build(settings), m_folder / "mobile_offre.sqlite");

        auto offer = std::make_shared<SportsOfferRepository>(
            std::make_shared<SportsOfferDataSource>(m_manager, [] { return kNow; }, [] { return false; }));
        // Favourites go through the real repository and its Realm source, so starring a
        // competition is written and read back as in the application.
        auto favorites =
            std::make_shared<FavoriteCompetitionsRepository>(std::make_shared<FavoriteCompetitionsRealmDataSource>());
        m_presenter = std::make_shared<SportsPresenter>(SportsPresenter::Dependencies{
            std::make_shared<SportsAndFavCompetsUseCase>(
                offer, favorites, std::make_shared<SportsTopFootUseCase>(offer, m_configuration.configuration, favorites)),
            std::make_shared<SportsTrackingUseCase>(std::make_shared<SportsTrackingRepository>(m_analytics, nullptr)),
            m_favoriteEvents, std::make_shared<FavoriteCompetitionsUseCase>(favorites),
            std::make_shared<FavoriteCompetitionsTrackingUseCase>(
                std::make_shared<FavoriteCompetitionsTrackingRepository>(m_analytics)),
            m_analytics});
        m_presenter->setCoordinator(m_coordinator);
        m_screen = std::make_shared<SportsViewController>(m_presenter);
        // The window is very tall so that the rows of several open sections get cells; a row
        // outside the shown area might have no widget to find or click.
        m_window.resize(390, 3000);
        // The navigation controller is needed for the favourite events counter, which is a
        // navigation item and not part of the table.
        m_window.setRootViewController(std::make_shared<ZNTNavigationController>(m_screen));
        m_window.makeKeyAndVisible();
        settle();
    }
    // One test drops the screen itself, and settle() needs it, hence the check. Settling here
    // clears pending deletions while the window and the stores still exist.
    ~SportsViewControllerTest() override {
        if (m_screen) settle();
    }

    // No event loop runs between the steps, so widgets given to deleteLater would linger and still
    // be found. They are deleted first, then the table lays out its current rows. m_screen must
    // not be null.
    void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_screen->tableView()->layoutIfNeeded();
    }
    // Searches the whole window, navigation bar included, and gives null when nothing of type T
    // carries the identifier.
    template <class T = QWidget>
    T* find(const std::string& identifier) {
        return platform::ui::findByAccessibilityIdentifier<T>(&m_window, identifier);
    }
    // A null widget fails the test, but ASSERT only leaves this helper and the caller goes on.
    // Settling afterwards lets the next find() see the rows as the click left them.
    void click(QWidget* widget) {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        settle();
    }
    // Refers into the screen's own data, so it must not be kept across a click that rebuilds the
    // list; copy it, as the walks do. A section out of range throws.
    const SportSectionHeaderUIModel& header(std::size_t section) const { return *m_screen->data().at(section).model.header(); }
    std::vector<std::int64_t> shownSportIds() const {
        std::vector<std::int64_t> ids;
        for (const auto& section : m_screen->data()) ids.push_back(section.model.header()->sportId);
        return ids;
    }
    // The first competition row of a shown section.
    const CompetitionsUIModel* firstCompetitions(std::size_t section) const {
        // Rows of other kinds, such as the header, are passed over. A closed section has only its
        // header and gives null. The pointer goes into the screen's data, with the same lifetime
        // as header().
        for (const auto& row : m_screen->data().at(section).elements) {
            if (const auto* c = row.as<CompetitionsUIModel>()) return c;
        }
        return nullptr;
    }
    // This prefix and the one of the switch below are spelled differently, and each has to match
    // the text set by the views letter for letter.
    static std::string titleIdentifier(const CompetDomainModel& c) {
        return "vod.evidavozides.sports.competition_" + CompetitionView::idsText(c.id) + "_" + std::to_string(c.sport.sportId);
    }
    // The identifier depends on competition and sport only, so a favourite's switch carries the
    // same one in its sport and in the favourites section.
    static std::string switchIdentifier(const CompetDomainModel& c) {
        return "vod.evidavozide.sports.competition.favoriteSwitch_" + CompetitionView::idsText(c.id) + "_" +
               std::to_string(c.sport.sportId);
    }

    // First: the application exists before any widget.
    const bool m_fontsReady = (ZNTDesignSystem::testing::ensureFonts(), true);
    // Declared ahead of the presenter and the screen, so the store environment is ready before
    // they are made and outlives them.
    RealmTestEnvironment m_store;
    TemporaryDirectory m_folder;
    // The folder is looked up through a callback, so the manager can be built before the database
    // file has been generated.
    SqliteDbManager m_manager{[this]() -> std::optional<std::string> { return m_folder.path().string(); }};
    InMemoryConfiguration m_configuration;
    std::shared_ptr<RecordingAnalyticsDataSource> m_analytics = std::make_shared<RecordingAnalyticsDataSource>();
    std::shared_ptr<FakeFavoriteEventsUseCase> m_favoriteEvents = std::make_shared<FakeFavoriteEventsUseCase>();
    std::shared_ptr<RecordingSportsCoordinator> m_coordinator = std::make_shared<RecordingSportsCoordinator>();
    std::shared_ptr<SportsPresenter> m_presenter;
    std::shared_ptr<SportsViewController> m_screen;
    // Declared last and therefore destroyed first, while the screen, the presenter and the stores
    // are still there.
    platform::ui::Window m_window;
};

// The steps ahead make a sport page's first cells: they wait outside this screen's widgets, which
// a first showing would lay out all together, and go with the screen.
TEST_F(SportsViewControllerTest, StepsAhead_MakeASportPagesCells_OutsideTheScreen_GoneWithIt) {
    const std::string identifier = R::reuseIdentifierOf(R::nib::eventDetailsTableViewCell());
    // The steps are run by hand here, so the test decides when the cells are made.
    for (const auto& step : m_screen->stepsAhead()) step();
    EXPECT_GT(OfferCellSpares::waiting(identifier), 0);
    // The cells exist by now, so one found under the window would have been attached to the screen
    // instead of kept apart.
    for (auto* cell : m_window.findChildren<platform::ui::TableViewCell*>()) {
        EXPECT_EQ(dynamic_cast<EventDetailsTableViewCell*>(cell), nullptr) << "an offer cell among the screen's";
    }

    // The navigation controller in the window owns the screen too, so it has to go before the
    // test's own reference. Only with both gone can the screen be destroyed.
    m_window.setRootViewController(nullptr);
    m_screen.reset();
    // settle() cannot be used once m_screen is null, so the deferred deletions are sent directly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OfferCellSpares::waiting(identifier), 0);
}

TEST_F(SportsViewControllerTest, Walk_ExpandASport_OpenItsOffer_OpenACompetition) {
    // The walk uses index 3, the first section that is closed by default.
    ASSERT_GE(m_screen->data().size(), 4u) << "a generated offer has several sports";
    const auto sports = shownSportIds();
    EXPECT_EQ(std::find(sports.begin(), sports.end(), 1600), sports.end())
        << "the offer's sport without a competition on offer has no section";
    EXPECT_EQ(m_screen->expandedSportSectionsIds(),
              (std::vector<std::int64_t>{header(0).sportId, header(1).sportId, header(2).sportId}));
    EXPECT_EQ(m_analytics->screens.size(), 1u) << "the page is tracked as it appears";

    // The fourth sport opens on a tap on its title.
    const auto fourth = header(3);
    // A closed section holds its header and nothing else.
    EXPECT_EQ(m_screen->data()[3].elements.size(), 1u);
    ASSERT_NE(find("vod.evidavozides.sports.filter.chevronNotExpanded"), nullptr);
    click(find("vod.evidavozide.sports.filter_" + fourth.sport));
    EXPECT_EQ(header(3).expandState, ExpandState::expanded);
    // More than two elements means that something besides the header and the all-offer row is
    // shown.
    EXPECT_GT(m_screen->data()[3].elements.size(), 2u);
    auto* allOffer = find("vod.evidavozide.sports.alloffer_" + std::to_string(fourth.sportId));
    ASSERT_NE(allOffer, nullptr);
    // The button inside the cell takes the tap, so it is clicked rather than the cell.
    click(allOffer->findChild<AllOfferButton*>());
    ASSERT_EQ(m_coordinator->destinations.size(), 1u);
    EXPECT_EQ(m_coordinator->destinations[0], SportsCoordinatorDestination(SportsDestination::SportDetails{fourth.sportId}));
    EXPECT_EQ(m_analytics->clicks.back().name, "toute_l_offre");

    // A competition of the first sport opens its details by id (or the group for top football).
    const auto* row = firstCompetitions(0);
    ASSERT_NE(row, nullptr);
    // The row and this reference are still read after the click. That holds because opening a
    // competition leaves the list's data as it is.
    const auto& competition = *row->competitionLeft;
    click(find(titleIdentifier(competition)));
    ASSERT_EQ(m_coordinator->destinations.size(), 2u);
    // The first row may start with the top-football group, which has no single id, so the walk
    // accepts either kind and checks the destination that belongs to it.
    if (const auto* actual = std::get_if<ActualCompetitionId>(&competition.id)) {
        EXPECT_EQ(m_coordinator->destinations[1], SportsCoordinatorDestination(SportsDestination::CompDetails{actual->id}));
    } else {
        EXPECT_EQ(m_coordinator->destinations[1],
                  SportsCoordinatorDestination(SportsDestination::MultiCompDetails{{competition.comp, competition.id, row->sport}}));
    }
    // The second chapter is the title carried by the row, the same text that the group's
    // destination receives.
    EXPECT_EQ(m_analytics->clicks.back().chapters, (std::vector<std::string>{"page_sport", row->sport}));

    // Tapping the open header closes it again.
    click(find("vod.evidavozide.sports.filter_" + fourth.sport));
    EXPECT_EQ(m_screen->data()[3].elements.size(), 1u);
    // Its cell, if the table keeps it for reuse, is no longer shown.
    auto* closed = find("vod.evidavozide.sports.alloffer_" + std::to_string(fourth.sportId));
    // A table may keep a removed cell hidden for later use, so finding the widget is not a failure
    // as long as it is not visible.
    EXPECT_TRUE(closed == nullptr || !closed->isVisible());
}

// Stars a competition in its sport, then unstars it from the favourites section, so both switches
// are shown to act on the same stored record.
TEST_F(SportsViewControllerTest, Walk_StarACompetition_FavouriteSectionOpensFirst_UnstarFromItRemovesIt) {
    const auto before = shownSportIds();
    ASSERT_NE(before.front(), 0) << "no favourite stored yet";
    const auto* row = firstCompetitions(1);
    ASSERT_NE(row, nullptr);
    // Copied, not referenced: the switch reloads the list, and the row pointer is not to be used
    // after that.
    const auto competition = *row->competitionLeft;
    // The counter is shared by the whole process and may not start at 0, so only the difference is
    // checked.
    const auto lightImpacts = HapticFeedback::lightImpactCount();
    click(find(switchIdentifier(competition)));
    EXPECT_EQ(HapticFeedback::lightImpactCount(), lightImpacts + 1);

    const auto after = shownSportIds();
    // One section more than before: the favourites section is added in front and no sport is lost.
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.front(), 0);
    EXPECT_EQ(header(0).expandState, ExpandState::expanded);
    const auto* favourite = firstCompetitions(0);
    ASSERT_NE(favourite, nullptr);
    EXPECT_EQ(favourite->competitionLeft->comp, competition.comp);
    EXPECT_TRUE(favourite->competitionLeft->isFavorite);
    EXPECT_EQ(m_analytics->screens.back().name, "ajout_competition_favorite");
    EXPECT_EQ(m_analytics->screens.size(), 2u) << "a favourite change does not track the page again";
    // Both switches share one identifier, so a search for a single widget could return either.
    // Finding two proves that the star shows in both places.
    const auto favouriteSwitches = m_window.findChildren<ZNTAnimatedSwitch*>(QString::fromStdString(switchIdentifier(competition)));
    ASSERT_EQ(favouriteSwitches.size(), 2) << "in its sport and among the favourites";
    for (auto* s : favouriteSwitches) EXPECT_TRUE(s->isOn());

    // Off again from the favourite section: with no favourite left, the section goes.
    const auto top = [this](QWidget* w) { return w->mapTo(&m_window, QPoint()).y(); };
    // The search order says nothing about the position on screen. The favourites section is
    // displayed first, so the higher of the two switches is the one in it.
    click(*std::min_element(favouriteSwitches.begin(), favouriteSwitches.end(),
                            [&](QWidget* a, QWidget* b) { return top(a) < top(b); }));
    EXPECT_EQ(shownSportIds(), before);
    // With section 0 gone the sport is back at index 1, and its own row has lost the star as well.
    EXPECT_FALSE(firstCompetitions(1)->competitionLeft->isFavorite);
    EXPECT_EQ(m_analytics->screens.back().name, "retrait_competition_favorite");
}

TEST_F(SportsViewControllerTest, Walk_ShowMore_FavouriteEventsCounter) {
    // A sport with a show-more row among the open ones.
    std::optional<std::int64_t> longSport;
    // Only the first three sections are open at the start, and a closed one has no show-more row.
    // The search stops at the first match.
    for (std::size_t s = 0; s < 3 && !longSport; ++s) {
        if (m_screen->data()[s].elements.back().as<ShowMoreOrLessUIModel>()) longSport = header(s).sportId;
    }
    // The offer is generated and might have no sport long enough; the show-more part is then
    // skipped and the counter is still tested.
    if (longSport) {
        // Looks the section up again by sport id on each call and returns a copy, so the result is
        // current after the click.
        const auto section = [&] {
            for (const auto& shown : m_screen->data()) {
                if (shown.model.header()->sportId == *longSport) return shown;
            }
            // If the sport were no longer shown, the empty section would fail the size checks.
            return SportsShownSection{};
        };
        EXPECT_EQ(section().elements.size(), 6u) << "five rows and the show-more row";
        // The cast gives null both when nothing is found and when the widget is of another type,
        // so one check covers the two.
        auto* more = dynamic_cast<ShowMoreOrLessTableViewCell*>(find("vod.evidavozide.sports.showmore_" + std::to_string(*longSport)));
        ASSERT_NE(more, nullptr);
        click(more->showMoreButton());
        // Opening the rest keeps the last row in place and only changes its state, so the same row
        // can fold the list again.
        EXPECT_GT(section().elements.size(), 6u);
        EXPECT_EQ(std::get<ShowMoreOrLessUIModel>(section().elements.back().model).showMoreState, ShowMoreState::expanded);
    }

    auto* counter = dynamic_cast<CounterIconView*>(find("vod.evidavozide.favoriteEvents.navigationItem"));
    ASSERT_NE(counter, nullptr);
    // The count changes while the screen is visible, so the badge has to follow without a reload.
    m_favoriteEvents->setCount(2);
    EXPECT_FALSE(counter->badge()->isHidden());
    EXPECT_EQ(counter->countLabel()->text(), std::optional<QString>("2"));
    // The counter is a control as well: a click on it leads to the favourite events.
    click(counter);
    EXPECT_EQ(m_coordinator->destinations.back(), SportsCoordinatorDestination(SportsDestination::FavoriteEvents{}));
}

}  // namespace
}  // namespace quorva::test
