// The promotions of the launched app against quorva-backend, reached as a player does: the
// sports tab, a competition's promotion banner, the promotions it opens, their filters and
// links; a match's banner; the new-promotion badge and the start-up download of the pages.
#include "tests/app/DependencyInjection/SportsTabWalk.h"

#include "app/Feature/FavoriteEvents/Presentation/FavoriteEventsViewController.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsViewController.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchViewController.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventDetailsTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventInformationsView.h"
#include "app/Feature/Promos/Domain/PromosUseCaseProtocol.h"
#include "app/Feature/Promos/Presentation/PromoPageTableViewCell.h"
#include "app/Feature/Promos/Presentation/PromoTableViewCell.h"
#include "app/Feature/Promos/Presentation/PromosViewController.h"
#include "app/Feature/PromosPages/Data/PromosPagesRepositoryProtocol.h"
#include "app/Feature/SportsOffer/Presentation/CompetitionView.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewController.h"
#include "app/Utils/Images/RemoteImage.h"
#include "tests/Support/BackendCall.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/QtMessageLog.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/app/Utils/Components/PixelChecks.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <set>

namespace quorva::test {
namespace {

// A route of the backend, asked directly.
nlohmann::json backendGet(const std::string& backendUrl, const std::string& path) {
    // With no answer the result is a null JSON value: looping over it does nothing, and asking it
    // for a key and then its size gives 0. Callers that need an answer have to check what they
    // got.
    const auto answer = testsupport::backendCall(backendUrl + path);
    if (!answer) return {};
    // The last argument turns exceptions off, so a body that is not JSON comes back as a discarded
    // value instead of throwing here.
    return nlohmann::json::parse(answer->body, nullptr, false);
}

// The identifiers a promotion page of the backend is tied to ("eventIds", "competitionIds").
std::set<std::int64_t> pageTargets(const std::string& backendUrl, const std::string& pageId, const char* key) {
    std::set<std::int64_t> ids;
    const auto pages = backendGet(backendUrl, "/_test/promos/pages");
    for (const auto& page : pages) {
        // A page of that identifier without the key adds nothing, so an unknown page and an untied
        // one both give an empty set.
        if (page.value("id", "") != pageId || !page.contains(key)) continue;
        for (const auto& id : page[key]) ids.insert(id.get<std::int64_t>());
    }
    return ids;
}

// Keeps the order of the sections and their rows, so comparing the result with a list checks the
// order as well as the content. Rows holding something other than a promotion are passed over, and
// an absent section gives an empty list.
std::vector<std::string> promoIds(const std::vector<PromosListSection>& sections, PromoSection which) {
    std::vector<std::string> ids;
    for (const auto& section : sections) {
        if (section.model.section != which) continue;
        for (const auto& row : section.elements) {
            if (const auto* promo = std::get_if<PromoUIModel>(&row.value)) ids.push_back(promo->id);
        }
    }
    return ids;
}

// Within a few levels on each channel.
bool alike(const QColor& a, const QColor& b) {
    // A channel of 120 matches 126 but not 127. Transparency is not compared.
    return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 && std::abs(a.blue() - b.blue()) <= 6;
}

// The points of `view` (a tenth of the way in from each corner, and the middle) where the window
// on screen shows what the view paints; each point that differs, as text.
std::vector<std::string> differencesOnScreen(QWidget& window, QWidget& view) {
    // Both pictures are taken once, before the loop, so the five points are compared at the same
    // moment. The first is what the window shows, the second what the view paints when it is asked
    // to draw itself alone.
    const QImage screen = onScreen(window);
    const QImage own = view.grab().toImage();
    std::vector<std::string> differences;
    const int w = view.width();
    const int h = view.height();
    // For a view of 200 by 100 the points are (100,50), (20,10), (180,10), (20,90) and (180,90).
    // The inset keeps them off the edges, where rounded corners or borders could blend with what
    // lies behind.
    for (const QPoint at : {QPoint(w / 2, h / 2), QPoint(w / 10, h / 10), QPoint(w - w / 10, h / 10),
                            QPoint(w / 10, h - h / 10), QPoint(w - w / 10, h - h / 10)}) {
        const QPoint onWindow = view.mapTo(&window, at);
        const QColor shown = screen.pixelColor(onWindow);
        // The grabbed picture is in device pixels while the point is in the view's own units: at a
        // ratio of 2, the point (20,10) is read at pixel (40,20).
        const QColor painted = own.pixelColor(at * own.devicePixelRatio());
        if (!alike(shown, painted)) {
            differences.push_back(QStringLiteral("(%1,%2) shows %3, paints %4")
                                      .arg(at.x()).arg(at.y()).arg(shown.name(), painted.name()).toStdString());
        }
    }
    return differences;
}

// The order matters here: the "all" filter's lists are compared with these two element by element.
const std::vector<std::string> kAllActive{"promo-bienvenue", "promo-favoris", "promo-ligue1", "promo-partenaire", "promo-jeu"};
const std::vector<std::string> kAllPast{"promo-noel", "promo-anciens"};

class PromosLaunch : public ::testing::Test {
protected:
    // The members below are built before this body runs; the variable is then set before SetUp
    // walks the app and before a tap opens a web view.
    PromosLaunch() {
        // A promotion's page opens in a web view, whose engine refuses its sandbox to root.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    // A fatal failure here keeps the test body from running, so the tests can count on the tabs
    // being reached.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs()); }

    // Looked up afresh at each call, and null while another screen is on top. The waits below test
    // for null first; the other uses come after such a wait.
    PromosViewController* promos() const { return dynamic_cast<PromosViewController*>(sports.top()); }
    bool promosListed() {
        // Data alone is not enough: the loader must be gone too, or a click could land on it.
        return app.runUntil([&] { return promos() != nullptr && !promos()->data().empty() && !promos()->isLoaderShown(); });
    }
    // Counts what the backend received, failed answers included. Each test has its own backend, so
    // the count starts from zero.
    std::size_t promotionRequests() { return backendGet(backend.url(), "/_test/promos/requests")["promotions"].size(); }
    bool webViewPresented() {
        // Looks at what the window's root presents, not at the tab's stack. A navigation stack is
        // opened up to its top controller; anything else presented is tested as it is, and nothing
        // presented gives false.
        return app.runUntil([&] {
            const auto root = app.launch->window().rootViewController();
            const auto presented = root ? root->presentedViewController() : nullptr;
            // In its own stack, bar hidden.
            const auto stack = std::dynamic_pointer_cast<platform::ui::NavigationController>(presented);
            return dynamic_cast<ZNTWebViewController*>(stack ? stack->topViewController() : presented.get()) != nullptr;
        });
    }

    // The sports tab's competition row that has a promotion page, its sport's section opened
    // when it is not already: the row's button, none when no shown sport lists it.
    CompetitionView* competitionWithPage() {
        const auto wanted = pageTargets(backend.url(), "page-competition", "competitionIds");
        // Searches the whole window again at each call, because opening a section changes which
        // widgets are there.
        const auto find = [&]() -> CompetitionView* {
            const std::string prefix = "vod.evidavozides.sports.competition_";
            for (auto* title : app.launch->window().findChildren<QWidget*>()) {
                const auto name = title->objectName().toStdString();
                if (!title->isVisible() || name.rfind(prefix, 0) != 0) continue;
                // The number is read from the end of the name: a name ending in "competition_42"
                // gives 42, which must be among the page's competitions.
                if (!wanted.count(std::strtoll(name.c_str() + prefix.size(), nullptr, 10))) continue;
                // The title's row button.
                for (auto* up = title->parentWidget(); up; up = up->parentWidget()) {
                    // The name sits on the title, but the click is meant for the row, so the
                    // nearest CompetitionView above it is returned.
                    if (auto* view = dynamic_cast<CompetitionView*>(up)) return view;
                }
            }
            return nullptr;
        };
        // When the section is already open no header is clicked, which could close it.
        if (auto* view = find()) return view;
        // Each sport's header opens its section; one that was open closes and is opened again.
        std::vector<QWidget*> headers;
        // The headers are gathered before the first click, so the loop does not walk a widget list
        // that its own clicks change.
        for (auto* label : app.launch->window().findChildren<QWidget*>()) {
            if (label->isVisible() && label->objectName().startsWith("vod.evidavozide.sports.filter_")) headers.push_back(label);
        }
        for (auto* header : headers) {
            QTest::mouseClick(header, Qt::LeftButton, {}, header->rect().center());
            CompetitionView* found = nullptr;
            // The wait ends when the row appears or when the clicked header goes out of view. In
            // the second case, or when time runs out, nothing was found and the next header is
            // tried.
            if (app.runUntil([&] { return (found = find()) != nullptr || !header->isVisible(); }) && found) return found;
        }
        return nullptr;
    }
    // The competition page of a promotion page, opened from the sports tab, with its banner shown.
    void openACompetitionWithItsBanner() {
        // The assertions leave this helper but not the test that called it, hence the
        // ASSERT_NO_FATAL_FAILURE around each call.
        ASSERT_TRUE(sports.openTab());
        CompetitionView* row = nullptr;
        // This condition acts as well as looks: each try may click headers and wait inside this
        // wait. It is repeated because the tab's content may not have arrived at the first try.
        ASSERT_TRUE(app.runUntil([&] { return (row = competitionWithPage()) != nullptr; }))
            << "a competition with a promotion page on the sports tab";
        QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
        ASSERT_TRUE(app.runUntil([&] { return sports.sportPage() != nullptr; }));
        ASSERT_TRUE(sports.listLoaded());
        // The banner is awaited apart from the list, since a loaded list does not prove that the
        // banner is there.
        ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.promos.compet.button") != nullptr; }))
            << "the competition's promotion banner";
    }
    // The promotions screen, as the competition banner's deep link opens it.
    void openThePromotionsByTheCompetitionBanner() {
        ASSERT_NO_FATAL_FAILURE(openACompetitionWithItsBanner());
        ASSERT_TRUE(app.click("vod.evidavozide.promos.compet.button"));
        ASSERT_TRUE(promosListed()) << "the promotions screen shows its list";
    }
    // A click on the shown image of a promotion.
    void tapPromotion(const std::string& id) {
        // The promotions screen must already be on top: the pointer is used below without a null
        // test.
        auto* screen = promos();
        PromoTableViewCell* cell = nullptr;
        ASSERT_TRUE(app.runUntil([&] {
            const auto& sections = screen->data();
            for (std::size_t s = 0; s < sections.size(); ++s) {
                for (std::size_t r = 0; r < sections[s].elements.size(); ++r) {
                    const auto* promo = std::get_if<PromoUIModel>(&sections[s].elements[r].value);
                    // Rows of another kind are skipped but still counted, so the two indexes stay
                    // those of the table: a promotion in second place of the second section is
                    // asked for as {1, 1}.
                    if (!promo || promo->id != id) continue;
                    cell = dynamic_cast<PromoTableViewCell*>(
                        screen->tableView()->cellForRow({static_cast<int>(s), static_cast<int>(r)}));
                }
            }
            // A row without a cell, or whose image is hidden, keeps the wait going, so the click
            // never goes to an image that is not shown.
            return cell && cell->promoImage()->isVisible();
        })) << id << " shown";
        QTest::mouseClick(cell->promoImage(), Qt::LeftButton, {}, cell->promoImage()->rect().center());
    }

    // The order of these members matters: the app needs the backend's address and the data folder,
    // and the walk needs the app. They are destroyed in reverse, so the app goes while its folder
    // and backend still exist.
    testsupport::BackendProcess backend{{"--db-profile", "small"}};
    TemporaryDirectory data;
    AppRun app{data.path(), backend.url()};
    SportsTabWalk sports{app};
};

TEST_F(PromosLaunch, TheCompetitionBannerOpensThePromotionsWhereEachFilterKeepsItsCategory) {
    ASSERT_NO_FATAL_FAILURE(openThePromotionsByTheCompetitionBanner());
    EXPECT_EQ(promos()->category(), PromoCategory::offers) << "the category of the banner's link";
    EXPECT_EQ(promoIds(promos()->data(), PromoSection::active), std::vector<std::string>{"promo-bienvenue"});
    // Two controllers are the tab's root and the promotions; a third would be the competition page
    // left in between.
    EXPECT_EQ(app.tabStack(SportsTabWalk::kSportsTab)->viewControllers().size(), 2U)
        << "the competition page popped before the link opened";
    EXPECT_EQ(app.countShown("vod.evidavozide.promos.filter.icon"), 5U);
    // Kept as the baseline for the end of the loop, where the same count shows that filtering
    // worked on the list already downloaded.
    const auto requestsAfterOpening = promotionRequests();
    EXPECT_EQ(requestsAfterOpening, 1U);

    // The screen opens on "offers", so that row comes last: each tap then changes the active list,
    // and waiting for the new list proves the tap took effect. It also leaves promo-bienvenue
    // shown for the tap that follows the loop.
    const struct {
        const char* filter;
        std::vector<std::string> active;
        std::vector<std::string> inactive;
    } rows[] = {
        {"all", kAllActive, kAllPast},
        {"products", {"promo-favoris"}, {"promo-anciens"}},
        {"news", {"promo-ligue1"}, {}},
        {"partners", {"promo-partenaire"}, {}},
        {"offers", {"promo-bienvenue"}, {"promo-noel"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.filter);
        ASSERT_TRUE(app.click(std::string("vod.evidavozide.promos.filter.") + row.filter));
        // The wait is on the active list; the past one is then checked at once, as both are read
        // from the same data.
        ASSERT_TRUE(app.runUntil([&] { return promoIds(promos()->data(), PromoSection::active) == row.active; }));
        EXPECT_EQ(promoIds(promos()->data(), PromoSection::inactive), row.inactive);
        EXPECT_FALSE(promos()->isLoaderShown()) << "a filter tap shows no loader";
    }
    EXPECT_EQ(promotionRequests(), requestsAfterOpening) << "a filter tap downloads nothing";

    // A web-view promotion: its page above the promotions.
    ASSERT_NO_FATAL_FAILURE(tapPromotion("promo-bienvenue"));
    ASSERT_TRUE(webViewPresented()) << "the promotion's page in the shared web view";
    // The web view is presented over the window's root rather than pushed on the tab's stack, so
    // the list is still found there.
    EXPECT_NE(promos(), nullptr) << "the promotions stay underneath";
}

TEST_F(PromosLaunch, TheBannerAndThePromotionsArePaintedOnScreenWithoutAQtWarning) {
    testsupport::QtMessageLog log;
    QWidget& window = app.launch->window();
    // A picture counts once it is loaded, its shimmer gone and its fade over.
    const auto settled = [](RemoteImageView* image) {
        // The fade is not tested here: both waits below add that no animation is running.
        return image->isVisible() && image->image().has_value() && !image->currentIndicatorView()->isVisible();
    };

    ASSERT_NO_FATAL_FAILURE(openACompetitionWithItsBanner());
    PromoPageTableViewCell* banner = nullptr;
    ASSERT_TRUE(app.runUntil([&] {
        // Climbs from the banner's button to the cell that holds it, since the picture belongs to
        // the cell. Once found, the cell is kept for the later tries.
        for (QWidget* up = app.shown("vod.evidavozide.promos.compet.button"); up && !banner; up = up->parentWidget()) {
            banner = dynamic_cast<PromoPageTableViewCell*>(up);
        }
        return banner && settled(banner->promoImage()) && platform::ui::Animations::running() == 0;
    })) << "the banner's picture";
    // Compared with an empty list rather than tested for emptiness, so a failure prints each
    // differing point with its two colours.
    EXPECT_EQ(differencesOnScreen(window, *banner->promoImage()), std::vector<std::string>{}) << "the banner";

    ASSERT_TRUE(app.click("vod.evidavozide.promos.compet.button"));
    ASSERT_TRUE(promosListed());
    // The banner's link opens on "offers", which has one current promotion; "all" gives the
    // several rows needed below.
    ASSERT_TRUE(app.click("vod.evidavozide.promos.filter.all"));
    std::vector<PromoTableViewCell*> rows;
    ASSERT_TRUE(app.runUntil([&] {
        // Started over at each try, so that cells from an earlier try, since reused or hidden, are
        // not kept.
        rows.clear();
        bool allSettled = platform::ui::Animations::running() == 0;
        for (auto* cell : promos()->tableView()->visibleCells()) {
            auto* row = dynamic_cast<PromoTableViewCell*>(cell);
            if (!row || !row->isVisible()) continue;
            // Past promotions must be settled too, although their pictures are not compared.
            allSettled = allSettled && settled(row->promoImage());
            // The current promotions, the past ones being half drawn on purpose.
            if (row->imageOpacity() == 1.0) rows.push_back(row);
        }
        // Asking for two rows keeps the loop below from passing with nothing to compare.
        return allSettled && rows.size() >= 2;
    })) << "the current promotions' pictures";
    for (auto* row : rows) {
        SCOPED_TRACE(row->promoImage()->accessibleName().toStdString());
        EXPECT_EQ(differencesOnScreen(window, *row->promoImage()), std::vector<std::string>{});
    }
    // Painting a widget through an effect inside another writes QPainter warnings, among others.
    EXPECT_EQ(log.warnings(), std::vector<std::string>{});
}

TEST_F(PromosLaunch, AFailedDownloadShowsTheErrorWhoseRetryBringsTheList) {
    // Ordered before the banner is tapped, so that the list's first download is the one that
    // fails.
    backendGet(backend.url(), "/_test/promos/answer?failures=1");
    ASSERT_NO_FATAL_FAILURE(openACompetitionWithItsBanner());
    ASSERT_TRUE(app.click("vod.evidavozide.promos.compet.button"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.promos.error") != nullptr; })) << "the error view";
    EXPECT_TRUE(promos()->data().empty());
    // The loader may go a little after the error view shows, so it is waited for rather than
    // checked at once.
    EXPECT_TRUE(app.runUntil([&] { return !promos()->isLoaderShown(); })) << "the loader goes";

    ASSERT_TRUE(app.click("vod.evidavozide.match.networkError.retry"));
    ASSERT_TRUE(promosListed()) << "the retry downloads the list again";
    EXPECT_EQ(app.shown("vod.evidavozide.promos.error"), nullptr);
    // The failed download and its retry: one more would mean that the app had also tried by
    // itself.
    EXPECT_EQ(promotionRequests(), 2U);
}

TEST_F(PromosLaunch, ADeepLinkPromotionOpensItsDestinationFromTheTabsRoot) {
    ASSERT_NO_FATAL_FAILURE(openThePromotionsByTheCompetitionBanner());
    ASSERT_TRUE(app.click("vod.evidavozide.promos.filter.products"));
    // Waits for the filtered list before the tap, so the cell is not looked up in the list being
    // replaced.
    ASSERT_TRUE(app.runUntil([&] { return promoIds(promos()->data(), PromoSection::active) == std::vector<std::string>{"promo-favoris"}; }));
    ASSERT_NO_FATAL_FAILURE(tapPromotion("promo-favoris"));
    // The favourites belong to home: its tab shows them, the sports tab back at its root.
    ASSERT_TRUE(app.runUntil([&] {
        auto* home = app.tabStack(0);
        return home && dynamic_cast<FavoriteEventsViewController*>(home->topViewController()) != nullptr;
    })) << "the favourites, its link";
    // One controller is the tab's root alone: both the promotions and the competition page are
    // gone.
    EXPECT_EQ(app.tabStack(SportsTabWalk::kSportsTab)->viewControllers().size(), 1U) << "the promotions popped first";
}

TEST_F(PromosLaunch, AMatchWithAPromotionPageShowsItsBannerWhoseTapOpensItsLink) {
    ASSERT_NO_FATAL_FAILURE(openACompetitionWithItsBanner());
    const auto events = pageTargets(backend.url(), "page-match", "eventIds");
    EventDetailsTableViewCell* header = nullptr;
    // Each try looks through the cells now shown and, when none matches, scrolls once for the next
    // try. The assignment inside the return stores the cell and ends the wait.
    ASSERT_TRUE(app.runUntil([&] {
        for (auto* cell : sports.cells<EventDetailsTableViewCell>()) {
            if (events.count(cell->eventInformationsView()->eventInformationsModel->eventId)) return (header = cell) != nullptr;
        }
        // Further down the list, as the wheel moves it.
        sports.scrollDown();
        return false;
    })) << "an event of the match page among the competition's";
    auto* button = header->eventInformationsView()->fullViewButton();
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());

    // Resolved again at each call, and null until the match's tabs are on top and their first page
    // is a MatchViewController.
    const auto markets = [&]() -> MatchViewController* {
        auto* tabs = dynamic_cast<MatchTabsViewController*>(sports.top());
        return tabs && !tabs->pages().empty() ? dynamic_cast<MatchViewController*>(tabs->pages().front().get()) : nullptr;
    };
    ASSERT_TRUE(app.runUntil([&] { return markets() && markets()->view()->isVisible() && !markets()->fullData().empty(); }));
    QWidget* banner = nullptr;
    ASSERT_TRUE(app.runUntil([&] {
        // The search stays inside the match's view because the competition page's banner bears the
        // same name; hidden ones are skipped.
        for (auto* shown : markets()->view()->findChildren<QWidget*>("vod.evidavozide.promos.compet.button")) {
            if (shown->isVisible()) return (banner = shown) != nullptr;
        }
        return false;
    })) << "the match's promotion banner";
    // Lets events already queued, such as a pending layout, run before the click is aimed at the
    // banner's centre.
    QCoreApplication::processEvents();
    QTest::mouseClick(banner, Qt::LeftButton, {}, banner->rect().center());
    ASSERT_TRUE(webViewPresented()) << "the banner's page in the shared web view";
    EXPECT_NE(markets(), nullptr) << "the match stays underneath";
}

TEST_F(PromosLaunch, ADeepLinkFromOutsideOpensThePromotionsOfItsCategoryAndPreview) {
    // A link the desktop hands to the app, as a browser or a mail does.
    app.launch->delegate()->openUrl(platform::Url("quorvasport://promos?category=news&preview=avant-premiere"));
    ASSERT_TRUE(app.runUntil([&] {
        // Either tab may receive the screen: the test fixes the category and the preview, not the
        // tab.
        for (std::size_t tab : {std::size_t{0}, SportsTabWalk::kSportsTab}) {
            auto* stack = app.tabStack(tab);
            auto* screen = stack ? dynamic_cast<PromosViewController*>(stack->topViewController()) : nullptr;
            // A loaded screen of another category gives false, so the wait goes on and the test
            // fails if no news screen comes.
            if (screen && !screen->data().empty() && !screen->isLoaderShown()) return screen->category() == PromoCategory::news;
        }
        return false;
    })) << "the promotions screen of the link's category";
    const auto requests = backendGet(backend.url(), "/_test/promos/requests")["promotions"];
    // Fatal, because the next line reads the first request: the preview must have travelled from
    // the link to the backend.
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_NE(requests[0].get<std::string>().find("preview=avant-premiere"), std::string::npos);
}

TEST_F(PromosLaunch, TheNewPromotionBadgeIsOnUntilTheNewestIsMarkedSeen) {
    // The use case the menu's badge reads, against the backend's last-promotion answer.
    const auto useCase = ServiceLocator::require<PromosUseCaseProtocol>();
    // The answer comes through a callback, so each call asks anew and waits for it. No answer
    // fails the test and counts as no badge.
    const auto badge = [&] {
        std::optional<bool> shown;
        useCase->hasNewPromo([&](bool value) { shown = value; });
        EXPECT_TRUE(app.runUntil([&] { return shown.has_value(); }));
        return shown.value_or(false);
    };
    EXPECT_TRUE(badge()) << "nothing seen yet";
    useCase->saveLastPromoId();
    // Asked repeatedly, since saving may finish after the call returns.
    ASSERT_TRUE(app.runUntil([&] { return !badge(); })) << "seen";
    // The backend now names another promotion as the last one, which no longer matches the one
    // marked seen.
    backendGet(backend.url(), "/_test/promos/last?id=promo-nouvelle");
    EXPECT_TRUE(badge()) << "a newer promotion";
}

// The pages download at start-up, beside the other downloads; failures are tried again.
class PromosPagesLaunch : public ::testing::Test {
protected:
    // The backend member is already built when this body runs, so it can take the order for two
    // failures before the test walks the app.
    PromosPagesLaunch() { backendGet(backend.url(), "/_test/promos/pages/answer?failures=2"); }

    testsupport::BackendProcess backend{{"--db-profile", "small"}};
    TemporaryDirectory data;
    AppRun app{data.path(), backend.url()};
    SportsTabWalk sports{app};
};

TEST_F(PromosPagesLaunch, TheBackendFailsTwiceThenThePagesArriveOnTheThirdAttempt) {
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    const auto repository = ServiceLocator::require<PromosPagesRepositoryProtocol>();
    // The repository holds no value until a download succeeds, so this wait spans the two
    // failures.
    ASSERT_TRUE(app.runUntil([&] { return repository->promos().has_value(); }));
    const auto requests = backendGet(backend.url(), "/_test/promos/requests")["pages"];
    // Two failed requests and the one that succeeded. The check is fatal because the first request
    // is read next.
    ASSERT_EQ(requests.size(), 3U);
    EXPECT_NE(requests[0].get<std::string>().find("channel=ios"), std::string::npos);
    EXPECT_NE(requests[0].get<std::string>().find("appVersion="), std::string::npos);
    EXPECT_EQ(repository->promos()->size(), 3U) << "the ended page is downloaded too; the choice leaves it out";
}

}  // namespace
}  // namespace quorva::test
