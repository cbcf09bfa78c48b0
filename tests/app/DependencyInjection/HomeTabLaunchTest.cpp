// The home tab of the launched app against quorva-backend: its favourites shortcut and the
// adverts of its carousel, touched as a person does.
#include "tests/app/DependencyInjection/SportsTabWalk.h"

#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/FavoriteEvents/Presentation/FavoriteEventsEmptyView.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRepositoryProtocol.h"
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertOutcome.h"
#include "app/Feature/Home/AdvertsFeature/Presentation/BoostedOddAdvertView.h"
#include "app/Feature/Home/Presentation/HomeViewController.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventDetailsTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventInformationsView.h"
#include "app/Utils/PageViewController/PageControl.h"
#include "app/Utils/Views/CounterIconView.h"
#include "app/Utils/Views/ZNTAnimatedSwitch.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

constexpr std::size_t kHomeTab = 0;

// A click at the middle of where the widget shows on the window: it lands on whatever lies on
// top there, as a finger's would.
void clickWhereShown(QWidget* widget) {
    auto* window = widget->window();
    const QPoint at = widget->mapTo(window, widget->rect().center());
    QWidget* hit = window->childAt(at);
    ASSERT_NE(hit, nullptr);
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window, at));
}

// The home tab as a person sees it: its stack, its carousel's pages brought into view by the
// page control.
struct HomeTabWalk {
    AppRun& app;

    platform::ui::ViewController* top() const {
        auto* stack = app.tabStack(kHomeTab);
        return stack ? stack->topViewController() : nullptr;
    }
    bool showsHome() const { return dynamic_cast<HomeViewController*>(top()) != nullptr; }
    bool showsFavorites() const { return dynamic_cast<FavoriteEventsViewController*>(top()) != nullptr; }
    QWidget* carousel() { return app.shown("vod.evidavozide.advert.carousel"); }
    // The first widget `find` gives that lies within the carousel, the carousel turned page by
    // page by its page control until one does.
    template <class Widget>
    Widget* inView(const std::function<Widget*(QWidget* carousel)>& find) {
        for (int turn = 0; turn < 8; ++turn) {
            auto* shown = carousel();
            if (!shown) return nullptr;
            if (auto* found = find(shown); found && onWindow(shown).contains(onWindow(found))) return found;
            auto* dots = shown->findChild<PageControl*>();
            if (!dots || !dots->isVisible()) return nullptr;
            const int before = dots->currentPage();
            QTest::mouseClick(dots, Qt::LeftButton, {}, QPoint(dots->width() - 4, dots->height() / 2));
            // The next page once it has slid into place.
            if (!app.runUntil([&] {
                    auto* shownDots = carousel() ? carousel()->findChild<PageControl*>() : nullptr;
                    return shownDots && shownDots->currentPage() != before;
                })) {
                return nullptr;
            }
        }
        return nullptr;
    }
    template <class Widget>
    static Widget* firstVisible(QWidget* in, const QString& name = QString()) {
        for (auto* widget : in->findChildren<Widget*>(name)) {
            if (widget->isVisible()) return widget;
        }
        return nullptr;
    }
};

// The launched app on its home tab, the consent answered, from an empty data folder.
class HomeTabLaunch : public ::testing::Test {
protected:
    HomeTabLaunch() {
        // An advert's page opens in a web view, whose engine refuses its sandbox to root.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
        ASSERT_TRUE(app.runUntil([&] { return home.showsHome(); }));
    }

    testsupport::BackendProcess backend{{"--db-profile", "small"}};
    TemporaryDirectory data;
    AppRun app{data.path(), backend.url()};
    SportsTabWalk sports{app};
    HomeTabWalk home{app};
};

TEST_F(HomeTabLaunch, TheStarOpensTheFavoritesWhichCloseByTheirButtonAndByBack) {

    // No favourite yet: the star opens the favourites on the home tab, whose button leads back.
    ASSERT_TRUE(app.click("vod.evidavozide.favoriteEvents.navigationItem"));
    ASSERT_TRUE(app.runUntil([&] { return home.showsFavorites(); })) << "the favourites on the home tab";
    ASSERT_TRUE(app.click("vod.evidavozide.favoriteEvents.empty.button"));
    ASSERT_TRUE(app.runUntil([&] { return home.showsHome(); })) << "its button closes it";

    // A star on a home event, then the star of the bar: the event is listed, back closes it.
    EventDetailsTableViewCell* event = nullptr;
    ASSERT_TRUE(app.runUntil([&] {
        event = HomeTabWalk::firstVisible<EventDetailsTableViewCell>(home.top()->view());
        return event && event->eventInformationsView()->eventInformationsModel;
    }));
    const auto starred = *event->eventInformationsView()->eventInformationsModel;
    QTest::mouseClick(event->eventInformationsView()->favoriteSwitch(), Qt::LeftButton);
    const auto favorites = ServiceLocator::require<FavoriteEventsRepositoryProtocol>();
    ASSERT_TRUE(app.runUntil([&] { return favorites->isFavoriteEvent(starred.eventId); }));
    ASSERT_TRUE(app.click("vod.evidavozide.favoriteEvents.navigationItem"));
    ASSERT_TRUE(app.runUntil([&] { return home.showsFavorites(); }))
        << app.countShown("vod.evidavozide.favoriteEvents.navigationItem") << " stars shown, "
        << app.tabStack(kHomeTab)->viewControllers().size() << " screens on the stack";
    auto* screen = dynamic_cast<FavoriteEventsViewController*>(home.top());
    ASSERT_TRUE(app.runUntil([&] { return !screen->listView()->fullData().empty(); }));
    std::vector<std::int64_t> listed;
    for (const auto& day : screen->listView()->fullData()) {
        for (const auto& shown : day.events) listed.push_back(shown.model.eventId);
    }
    EXPECT_EQ(listed, (std::vector<std::int64_t>{starred.eventId}));
    ASSERT_TRUE(app.click("navigation.back"));
    ASSERT_TRUE(app.runUntil([&] { return home.showsHome(); })) << "back closes it";
}


TEST_F(HomeTabLaunch, AdvertTaps_OutcomeAndBoostedOddReachTheirCartsTheCallToActionOpensItsPage) {
    ASSERT_TRUE(app.runUntil([&] { return home.carousel() != nullptr; }));
    ASSERT_TRUE(app.runUntil([&] { return home.carousel()->findChild<PageControl*>() != nullptr; }));

    // The odds button of the first advert: into the cart, the carousel stays on its page.
    auto* outcome = home.inView<AdvertOutcome>([](QWidget* carousel) -> AdvertOutcome* {
        for (auto* button : carousel->findChildren<AdvertOutcome*>()) {
            if (button->isVisible() && !qobject_cast<BoostedOddAdvertView*>(button->parentWidget())) return button;
        }
        return nullptr;
    });
    ASSERT_NE(outcome, nullptr) << "an odds advert in view";
    const QRect outcomeShown = onWindow(outcome);
    ASSERT_NO_FATAL_FAILURE(clickWhereShown(outcome));
    ASSERT_TRUE(app.runUntil([&] { return app.floatingCount() == "1"; })) << "the outcome reaches the cart";
    EXPECT_TRUE(outcome->isSelected());
    EXPECT_EQ(ServiceLocator::require<CartRepositoryProtocol>()->getCart()->betList.size(), 1u);
    EXPECT_EQ(onWindow(outcome), outcomeShown) << "the carousel stays on the page";

    // The boosted odd: into the boosted-odds cart.
    auto* boosted = home.inView<BoostedOddAdvertView>(
        [](QWidget* carousel) { return HomeTabWalk::firstVisible<BoostedOddAdvertView>(carousel); });
    ASSERT_NE(boosted, nullptr) << "a boosted-odd advert in view";
    const QRect boostedShown = onWindow(boosted);
    ASSERT_NO_FATAL_FAILURE(clickWhereShown(boosted->newOddView()));
    ASSERT_TRUE(app.runUntil([&] { return app.floatingCount() == "2"; })) << "the boosted odd reaches its cart";
    EXPECT_TRUE(boosted->newOddView()->isSelected());
    EXPECT_EQ(onWindow(boosted), boostedShown);

    // The call to action of a web page: the page opens over the tabs, and closes.
    const QString discover = QString::fromUtf8("JE DÉCOUVRE");
    auto* action = home.inView<QAbstractButton>([&](QWidget* carousel) -> QAbstractButton* {
        for (auto* button : carousel->findChildren<QAbstractButton*>("vod.evidavozide.advert.cta")) {
            if (button->isVisible() && button->text() == discover) return button;
        }
        return nullptr;
    });
    ASSERT_NE(action, nullptr) << "a web-page advert in view";
    ASSERT_NO_FATAL_FAILURE(clickWhereShown(action));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.webview.closeButton") != nullptr; }))
        << "the advert's page opens";
    ASSERT_TRUE(app.click("vod.evidavozide.webview.closeButton"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.webview.closeButton") && home.carousel(); }));
}

}  // namespace
}  // namespace quorva::test
