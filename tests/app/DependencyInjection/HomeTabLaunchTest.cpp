// The home tab of the launched app against quorva-backend: its favourites shortcut and the
// adverts of its carousel, touched as a person does.
#include "tests/app/DependencyInjection/SportsTabWalk.h"

#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/FavoriteEvents/Presentation/FavoriteEventsEmptyView.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRepositoryProtocol.h"
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertOutcome.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Images/RemoteImage.h"
#include "app/Utils/Resources/R.h"
#include "app/Feature/Home/AdvertsFeature/Presentation/BoostedOddAdvertView.h"
#include "app/Feature/Home/Presentation/HomeViewController.h"
#include "app/Utils/Navigation/WebView/BaseWebViewController.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventDetailsTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventInformationsView.h"
#include "app/Utils/PageViewController/PageControl.h"
#include "app/Utils/Views/CounterIconView.h"
#include "app/Utils/Views/ZNTAnimatedSwitch.h"
#include "platform/ui/Animations.h"
#include "platform/ui/ScrollView.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/DesktopHandlers.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/app/Utils/Components/PixelChecks.h"

#include <QtGui/QWheelEvent>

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

// The home tab as a person sees it: its stack, its carousel's pages brought into view by a swipe.
struct HomeTabWalk {
    AppRun& app;

    platform::ui::ViewController* top() const {
        auto* stack = app.tabStack(kHomeTab);
        return stack ? stack->topViewController() : nullptr;
    }
    bool showsHome() const { return dynamic_cast<HomeViewController*>(top()) != nullptr; }
    bool showsFavorites() const { return dynamic_cast<FavoriteEventsViewController*>(top()) != nullptr; }
    QWidget* carousel() { return app.shown("vod.evidavozide.advert.carousel"); }
    // The first widget `find` gives that lies within the carousel, the carousel swiped to the
    // next page until one does.
    template <class Widget>
    Widget* inView(const std::function<Widget*(QWidget* carousel)>& find) {
        for (int turn = 0; turn < 8; ++turn) {
            auto* shown = carousel();
            if (!shown) return nullptr;
            if (auto* found = find(shown); found && onWindow(shown).contains(onWindow(found))) return found;
            auto* dots = shown->findChild<PageControl*>();
            auto* pages = shown->findChild<platform::ui::ScrollView*>();
            if (!dots || !pages) return nullptr;
            const int before = dots->currentPage();
            // A finger drawn right to left over two thirds of the page.
            QWidget* surface = pages->viewport();
            const QPoint from(surface->width() * 5 / 6, surface->height() / 4);
            QTest::mousePress(surface, Qt::LeftButton, {}, from);
            for (int step = 1; step <= 4; ++step) {
                QTest::mouseMove(surface, from - QPoint(surface->width() * 2 / 3 * step / 4, 0));
            }
            QTest::mouseRelease(surface, Qt::LeftButton, {}, from - QPoint(surface->width() * 2 / 3, 0));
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

TEST_F(HomeTabLaunch, TheStarOpensTheFavoritesWhichCloseByTheirButton) {

    // No favourite yet: the star opens the favourites on the home tab, whose button leads back.
    ASSERT_TRUE(app.click("vod.evidavozide.favoriteEvents.navigationItem"));
    ASSERT_TRUE(app.runUntil([&] { return home.showsFavorites(); })) << "the favourites on the home tab";
    ASSERT_TRUE(app.click("vod.evidavozide.favoriteEvents.empty.button"));
    ASSERT_TRUE(app.runUntil([&] { return home.showsHome(); })) << "its button closes it";

    // And the star opens them again, as often as the player comes back, by either way out.
    for (const char* way : {"vod.evidavozide.favoriteEvents.empty.button", "navigation.back",
                            "vod.evidavozide.favoriteEvents.empty.button"}) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(app.click("vod.evidavozide.favoriteEvents.navigationItem"));
        ASSERT_TRUE(app.runUntil([&] { return home.showsFavorites(); })) << "the star opens them again";
        ASSERT_TRUE(app.click(way));
        ASSERT_TRUE(app.runUntil([&] { return home.showsHome(); }));
    }
}

// Scrolled down by the wheel, home goes back to its top when its tab, already selected, is
// clicked again: the carousel heading the list is painted on the window once the list has slid.
TEST_F(HomeTabLaunch, ASecondClickOnTheHomeTabScrollsTheListBackToItsTop) {
    QWidget& window = app.launch->window();
    window.resize(390, 844);
    ASSERT_TRUE(app.runUntil([&] { return home.carousel() != nullptr && platform::ui::Animations::running() == 0; }));
    auto* list = dynamic_cast<HomeViewController*>(home.top())->tableView();
    ASSERT_TRUE(app.runUntil([&] { return list->maximumContentOffset().y() > 1000; })) << "a list longer than the window";

    // The wheel over the rows, a few turns down: the carousel leaves the window.
    for (int turn = 0; turn < 6; ++turn) {
        const QPointF at(list->viewport()->width() / 2, list->viewport()->height() / 2);
        QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -360), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(list->viewport(), &wheel);
    }
    ASSERT_TRUE(testsupport::animationsAtRest());
    ASSERT_GT(list->contentOffset().y(), 600);
    const QRect listOnWindow = onWindow(list->viewport());
    EXPECT_FALSE(listOnWindow.intersects(onWindow(home.carousel()))) << "scrolled past the carousel";

    QWidget* tab = app.shown("vod.evidavozide.home.tabbar.item");
    ASSERT_NE(tab, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickWhereShown(tab));
    ASSERT_TRUE(app.runUntil([&] { return list->contentOffset().y() == 0 && platform::ui::Animations::running() == 0; }))
        << "back at the top, offset " << list->contentOffset().y();
    EXPECT_TRUE(home.showsHome());
    QWidget* carousel = home.carousel();
    ASSERT_NE(carousel, nullptr);
    EXPECT_TRUE(listOnWindow.contains(onWindow(carousel).center())) << "the carousel in view";
    // The window as flushed shows the carousel where it paints itself.
    const QImage screen = onScreen(window);
    const QImage own = carousel->grab().toImage();
    int same = 0;
    int looked = 0;
    for (int y = 8; y < carousel->height() - 8; y += 16) {
        for (int x = 8; x < carousel->width() - 8; x += 16) {
            ++looked;
            same += near(screen.pixelColor(carousel->mapTo(&window, QPoint(x, y))),
                         own.pixelColor(QPoint(x, y) * own.devicePixelRatio()))
                        ? 1
                        : 0;
        }
    }
    EXPECT_GT(same, looked * 9 / 10) << "the carousel painted at the top of the window";
}

TEST_F(HomeTabLaunch, AdvertPicture_ComesFromTheBackendAndIsPaintedOnTheWindow) {
    ASSERT_TRUE(app.runUntil([&] { return home.carousel() != nullptr; }));
    RemoteImageView* picture = nullptr;
    ASSERT_TRUE(app.runUntil([&] {
        picture = nullptr;
        for (auto* image : home.carousel()->findChildren<RemoteImageView*>()) {
            if (image->isVisible() && onWindow(home.carousel()).contains(onWindow(image).center())) picture = image;
        }
        return picture && picture->image().has_value() && !picture->currentIndicatorView()->isVisible() &&
               platform::ui::Animations::running() == 0;
    })) << "the advert in view shows its picture, not its placeholder: "
        << (picture ? (std::string(picture->image() ? "image " : "no image ") +
                       (picture->currentIndicatorView() && picture->currentIndicatorView()->isVisible() ? "indicator" : ""))
                    : std::string("no picture in view"));
    const auto placeholder = ResourceLookup::image(R::image::homeAdvertsPlaceholder());
    ASSERT_TRUE(placeholder.has_value());
    EXPECT_NE(*picture->image(), *placeholder) << "the backend's picture, not the placeholder";
    // At the banner's size: the picture fills its place in the banner, not a small part of it.
    const QSizeF drawn = QSizeF(picture->image()->size()) / picture->image()->devicePixelRatio();
    EXPECT_GE(drawn.width() * drawn.height(), 0.8 * picture->width() * picture->height())
        << "picture " << drawn.width() << "x" << drawn.height() << " in a view of " << picture->width() << "x"
        << picture->height();
    // The window as flushed shows the picture where the view paints it.
    QWidget& window = app.launch->window();
    const QImage screen = onScreen(window);
    const QImage own = picture->grab().toImage();
    const QPoint middle = picture->rect().center();
    EXPECT_EQ(screen.pixelColor(picture->mapTo(&window, middle)).name(),
              own.pixelColor(middle * own.devicePixelRatio()).name());
}

TEST_F(HomeTabLaunch, AdvertOutcome_TappedWhereItShowsReachesTheCartTheCarouselStays) {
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
}

TEST_F(HomeTabLaunch, BoostedOddAdvert_SwipedToAndTappedReachesTheCart) {
    ASSERT_TRUE(app.runUntil([&] { return home.carousel() != nullptr; }));
    ASSERT_TRUE(app.runUntil([&] { return home.carousel()->findChild<PageControl*>() != nullptr; }));

    auto* boosted = home.inView<AdvertOutcome>([](QWidget* carousel) -> AdvertOutcome* {
        for (auto* view : carousel->findChildren<BoostedOddAdvertView*>()) {
            if (view->isVisible() && view->newOddView()->isVisible()) return view->newOddView();
        }
        return nullptr;
    });
    ASSERT_NE(boosted, nullptr) << "the boosted-odd advert swiped into view";
    ASSERT_NO_FATAL_FAILURE(clickWhereShown(boosted));
    ASSERT_TRUE(app.runUntil([&] { return app.floatingCount() == "1"; })) << "the boosted odd reaches the cart";
    EXPECT_TRUE(boosted->isSelected());
    }

TEST_F(HomeTabLaunch, WebPageAdvert_ItsButtonOpensThePageOverTheTabs) {
    ASSERT_TRUE(app.runUntil([&] { return home.carousel() != nullptr; }));
    ASSERT_TRUE(app.runUntil([&] { return home.carousel()->findChild<PageControl*>() != nullptr; }));

    // "Je découvre": the advert whose page opens in the app.
    auto* button = home.inView<QAbstractButton>([](QWidget* carousel) -> QAbstractButton* {
        for (auto* cta : carousel->findChildren<QAbstractButton*>("vod.evidavozide.advert.cta")) {
            if (cta->isVisible() && cta->text().compare(QStringLiteral("Je découvre"), Qt::CaseInsensitive) == 0) return cta;
        }
        return nullptr;
    });
    ASSERT_NE(button, nullptr) << "the web-page advert swiped into view";
    ASSERT_NO_FATAL_FAILURE(clickWhereShown(button));
    ASSERT_TRUE(app.runUntil([&] {
        const auto root = app.launch->window().rootViewController();
        auto* presented = root ? dynamic_cast<platform::ui::NavigationController*>(root->presentedViewController().get()) : nullptr;
        auto* page = presented ? dynamic_cast<BaseWebViewController*>(presented->topViewController()) : nullptr;
        return page && page->view()->isVisible();
    })) << "the advert's page over the tabs";

    // Its close bar leads back to home.
    ASSERT_TRUE(app.click("vod.evidavozide.webview.closeButton"));
    ASSERT_TRUE(app.runUntil([&] {
        const auto root = app.launch->window().rootViewController();
        return root && !root->presentedViewController() && home.showsHome();
    })) << "closed, home again";
}

TEST_F(HomeTabLaunch, AppLinkAdvert_ItsButtonOpensTheFavoritesOnHome) {
    ASSERT_TRUE(app.runUntil([&] { return home.carousel() != nullptr; }));
    ASSERT_TRUE(app.runUntil([&] { return home.carousel()->findChild<PageControl*>() != nullptr; }));

    // "Mes favoris": the advert whose button is a link into the app.
    auto* button = home.inView<QAbstractButton>([](QWidget* carousel) -> QAbstractButton* {
        for (auto* cta : carousel->findChildren<QAbstractButton*>("vod.evidavozide.advert.cta")) {
            if (cta->isVisible() && cta->text().compare(QStringLiteral("Mes favoris"), Qt::CaseInsensitive) == 0) return cta;
        }
        return nullptr;
    });
    ASSERT_NE(button, nullptr) << "the app-link advert swiped into view";
    ASSERT_NO_FATAL_FAILURE(clickWhereShown(button));
    ASSERT_TRUE(app.runUntil([&] { return home.showsFavorites(); })) << "the favourites on the home tab";
    ASSERT_TRUE(app.click("navigation.back"));
    ASSERT_TRUE(app.runUntil([&] { return home.showsHome(); }));
}

// The advert whose button hands its address to the desktop, as the feed gives it: only an https
// page reaches the desktop; a file, a share, a made-up scheme or plain http reach nothing.
TEST(HomeTabAdvertHandOff, BrowserAdvert_OnlyAnHttpsPageReachesTheDesktop) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const struct {
        std::string address;
        bool opened;
    } cases[] = {
        {"https://www.joueurs-info-service.example/", true},
        {"file:///etc/hostname", false},
        {"smb://partage.example/public", false},
        {"quorva-inconnu://ouvrir", false},
        {"http://autre.example/page", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        testsupport::BackendProcess backend({"--db-profile", "small", "--advert-browser-url", c.address});
        TemporaryDirectory data;
        AppRun app{data.path(), backend.url()};
        SportsTabWalk sports{app};
        HomeTabWalk home{app};
        testsupport::DesktopHandlers desktop({"http", "https", "file", "smb", "quorva-inconnu"});
        ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
        ASSERT_TRUE(app.runUntil([&] { return home.showsHome() && home.carousel() != nullptr; }));
        ASSERT_TRUE(app.runUntil([&] { return home.carousel()->findChild<PageControl*>() != nullptr; }));
        // "En savoir plus": the advert whose button opens the browser.
        auto* button = home.inView<QAbstractButton>([](QWidget* carousel) -> QAbstractButton* {
            for (auto* cta : carousel->findChildren<QAbstractButton*>("vod.evidavozide.advert.cta")) {
                if (cta->isVisible() && cta->text().compare(QStringLiteral("En savoir plus"), Qt::CaseInsensitive) == 0) {
                    return cta;
                }
            }
            return nullptr;
        });
        ASSERT_NE(button, nullptr) << "the browser advert swiped into view";
        // The tap hands the address over at once, or never.
        ASSERT_NO_FATAL_FAILURE(clickWhereShown(button));
        std::vector<std::string> opened;
        for (const QUrl& url : desktop.opened) opened.push_back(url.toString().toStdString());
        EXPECT_EQ(opened, c.opened ? std::vector<std::string>{c.address} : std::vector<std::string>{});
        EXPECT_TRUE(home.showsHome());
        EXPECT_EQ(app.launch->window().rootViewController()->presentedViewController(), nullptr) << "nothing shown in the app";
    }
}

}  // namespace
}  // namespace quorva::test
