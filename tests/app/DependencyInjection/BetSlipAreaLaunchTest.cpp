// The bet-slip area of the launched app against quorva-backend, from an empty data folder with
// real clicks: a validated slip's code opened by the first click on "Afficher le code", the
// point-of-sale map pushed in the area from the code's details, and back to the details. What
// the window shows is checked at each step once the animations have ended.
#include "tests/app/DependencyInjection/SportsTabWalk.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesDetailsViewController.h"
#include "app/Feature/PointOfSaleMap/Presentation/PointOfSaleMapViewController.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesUseCaseProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartStoreUseCase.h"
#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/TableView.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/QtMessageLog.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/app/DependencyInjection/ClientCertificate.h"
#include "tests/app/Utils/Components/PixelChecks.h"

#include <QtGui/QTextDocumentFragment>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace quorva::test {
namespace {

struct BetSlipAreaWalk {
    AppRun& app;

    QWidget& window() const { return app.launch->window(); }
    // The area's stack, while it is presented over the tab bar.
    platform::ui::NavigationController* area() const {
        const auto* tabs = app.tabBar();
        const auto presented = tabs ? tabs->presentedViewController() : nullptr;
        return dynamic_cast<platform::ui::NavigationController*>(presented.get());
    }
    platform::ui::ViewController* areaTop() const { return area() ? area()->topViewController() : nullptr; }
    // A person's click on the middle of a button's title: to whatever the window shows there.
    void clickTitle(QWidget* button) {
        const QPoint inWindow = button->mapTo(&window(), button->rect().center());
        QWidget* hit = window().childAt(inWindow);
        if (!hit) hit = &window();
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&window(), inWindow));
    }
    // The window as shown at a step, kept under the test's temporary folder for a person to look at.
    QImage keep(const std::string& step) const {
        const QImage shot = onScreen(window());
        shot.save(QString::fromStdString(::testing::TempDir() + "bet-slip-area-" + step + ".png"));
        return shot;
    }
    // The press and the release of a click on a button's title, apart; each goes to whatever the
    // window shows there at its moment.
    QPoint pressTitle(QWidget* button) {
        const QPoint inWindow = button->mapTo(&window(), button->rect().center());
        QWidget* hit = window().childAt(inWindow);
        if (!hit) hit = &window();
        QTest::mousePress(hit, Qt::LeftButton, {}, hit->mapFrom(&window(), inWindow));
        return inWindow;
    }
    void release(QPoint inWindow) {
        QWidget* grabber = QWidget::mouseGrabber();
        QWidget* hit = grabber ? grabber : window().childAt(inWindow);
        if (!hit) hit = &window();
        QTest::mouseRelease(hit, Qt::LeftButton, {}, hit->mapFrom(&window(), inWindow));
    }
    // The part of the window's picture that `widget` covers.
    QImage painted(QWidget* widget) const {
        const QImage shot = onScreen(window());
        const qreal scale = shot.devicePixelRatio();
        const QRect area(widget->mapTo(&window(), QPoint(0, 0)), widget->size());
        return shot.copy(QRect((area.topLeft() * scale), area.size() * scale));
    }
    static std::size_t colours(const QImage& image) {
        std::set<QRgb> seen;
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2) seen.insert(image.pixel(x, y));
        }
        return seen.size();
    }
    // The closed area's cart table, readied beside the window while the area is closed.
    static platform::ui::TableView* closedCartTable() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* table = top->findChild<platform::ui::TableView*>("ror.ozerezuzora.ravaz.mycart.table")) return table;
        }
        return nullptr;
    }
    // The cells a table has made, shown or waiting for reuse, and its bet rows.
    static int cellsMade(platform::ui::TableView& table) {
        return static_cast<int>(table.contentView()->findChildren<platform::ui::TableViewCell*>(Qt::FindDirectChildrenOnly).size());
    }
    static int betRows(platform::ui::TableView& table) {
        int bets = 0;
        for (auto* cell : table.visibleCells()) bets += cell->objectName().startsWith("ror.ozerezuzora.ravaz.mycart.bet.") ? 1 : 0;
        return bets;
    }
    // The code image as the window paints it: its black modules on white.
    ::testing::AssertionResult showsTheCode() {
        auto* image = qobject_cast<QLabel*>(app.shown("ror.ozerezuzora.ravaz.qrcodes.code.image"));
        if (!image || image->pixmap().isNull()) return ::testing::AssertionFailure() << "no code image";
        const QImage code = painted(image);
        if (!shows(code, Qt::black) || !shows(code, Qt::white)) return ::testing::AssertionFailure() << "the code is not painted";
        return ::testing::AssertionSuccess();
    }
};

TEST(BetSlipAreaLaunch, FirstShowCodeClickOpensTheCode_TheMapIsPushedInTheAreaAndBack) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    testsupport::TestCertificates certificates;
    TemporaryDirectory data;
    installClientCertificate(data.path(), certificates);
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    app.launch->window().resize(390, 844);
    BetSlipAreaWalk walk{app};
    testsupport::QtMessageLog messages;

    // A sport's page, one outcome, a single stake, the validation.
    ASSERT_TRUE(sports.openTab());
    ASSERT_TRUE(sports.openFirstSport());
    const auto sportsDepth = app.tabStack(SportsTabWalk::kSportsTab)->viewControllers().size();
    ASSERT_GT(sportsDepth, 1u);
    ASSERT_EQ(sports.tapOutcomesOfEvents(1).size(), 1u);
    ASSERT_NO_FATAL_FAILURE(app.enterASingleStake("2"));
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.mycart.oddsbetting.validatebutton"));

    // The code list takes the cart's place; "Afficher le code" clicked as soon as it shows.
    QWidget* show = nullptr;
    ASSERT_TRUE(app.runUntil([&] { return (show = app.shown("ror.ozerezuzora.ravaz.qrcodes.actions.qrcodebutton")) != nullptr; }));
    // Pressed as soon as it shows, released once the slip's code has come and the list has
    // settled: a person's click spans the list's update.
    const auto codes = ServiceLocator::require<MyQRCodesUseCaseProtocol>();
    const QPoint pressed = walk.pressTitle(show);
    ASSERT_TRUE(app.runUntil([&] {
        const auto slips = codes->getValidBetSlips();
        return slips.size() == 1 && slips[0]->qrCodeImageData().has_value();
    }));
    ASSERT_TRUE(testsupport::animationsAtRest());
    walk.release(pressed);
    ASSERT_TRUE(app.runUntil([&] {
        return dynamic_cast<MyQRCodesDetailsViewController*>(walk.areaTop()) && app.shown("ror.ozerezuzora.ravaz.qrcodes.code.image");
    })) << "the first click opens the code";
    ASSERT_TRUE(app.runUntil([&] {
        auto* image = qobject_cast<QLabel*>(app.shown("ror.ozerezuzora.ravaz.qrcodes.code.image"));
        return image && !image->pixmap().isNull();
    }));
    ASSERT_TRUE(testsupport::animationsAtRest());
    walk.keep("code");
    EXPECT_TRUE(walk.showsTheCode());

    // "Trouver un point de vente": the map on the area's own stack, its bar shown; the sports
    // tab keeps its pages under the area.
    QWidget* pointOfSale = app.shown("ror.ozerezuzora.ravaz.qrcodes.ticket.pointofsalebutton");
    ASSERT_NE(pointOfSale, nullptr);
    walk.clickTitle(pointOfSale);
    ASSERT_TRUE(app.runUntil([&] { return dynamic_cast<PointOfSaleMapViewController*>(walk.areaTop()) != nullptr; }));
    auto* map = qobject_cast<QWidget*>(app.shown("vod.evidavozide.zntmap.map"));
    ASSERT_TRUE(app.runUntil([&] { return (map = app.shown("vod.evidavozide.zntmap.map")) != nullptr; }));
    ASSERT_TRUE(testsupport::animationsAtRest());
    walk.keep("map");
    ASSERT_NE(walk.area(), nullptr) << "the area stays up";
    EXPECT_EQ(walk.area()->viewControllers().size(), 3u) << "container, details, map";
    EXPECT_EQ(app.tabStack(SportsTabWalk::kSportsTab)->viewControllers().size(), sportsDepth);
    EXPECT_FALSE(walk.area()->isNavigationBarHidden());
    EXPECT_GT(BetSlipAreaWalk::colours(walk.painted(map)), 3u) << "the map is painted";
    // The area's own back chevron, bare, not the sports tab's over which the sheet lies.
    auto* back = qobject_cast<QAbstractButton*>(platform::ui::findByAccessibilityIdentifier<QWidget>(walk.area()->navigationBar(), "navigation.back"));
    ASSERT_TRUE(back && back->isVisible());
    EXPECT_EQ(back->text(), QString());
    EXPECT_TRUE(QRect(QPoint(0, 0), app.launch->window().size()).contains(onWindow(back)));

    // Back: the details again, the code painted, the area's bar hidden under its own.
    walk.clickTitle(back);
    ASSERT_TRUE(app.runUntil([&] { return dynamic_cast<MyQRCodesDetailsViewController*>(walk.areaTop()) != nullptr; }));
    ASSERT_TRUE(testsupport::animationsAtRest());
    walk.keep("code-again");
    EXPECT_EQ(app.shown("vod.evidavozide.zntmap.map"), nullptr);
    EXPECT_TRUE(walk.area()->isNavigationBarHidden());
    EXPECT_TRUE(walk.showsTheCode());

    // The details' own back button: the code list, then the area closes by its button.
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.qrcodes.details.backbutton"));
    ASSERT_TRUE(app.runUntil([&] { return walk.area() && walk.area()->viewControllers().size() == 1; }));
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.demat.closebutton"));
    ASSERT_TRUE(app.runUntil([&] { return walk.area() == nullptr && !app.shown("ror.ozerezuzora.ravaz.demat"); }));
    EXPECT_EQ(messages.containing({"already in a container", "QWidget::", "QPainter::"}), std::vector<std::string>{});
}

// The first outcome picked, the area opened by the floating button while its cart page is still
// being readied for the new kinds of rows: at once, or once the first cell of a new kind waits in
// its table. The rows come in as the area opens; once the animations end, the bet, the bet-type
// tabs and the validation button are painted, and the area closes by its button, with no warning.
TEST(BetSlipAreaLaunch, OpenedWhileItsCartIsReadied_ShowsTheRowsPainted) {
    struct Case {
        const char* name;
        // The cells the closed cart's table makes after the pick before the floating button's click.
        int cellsMadeBefore;
    };
    for (const Case& opening : {Case{"at-once", 0}, Case{"after-a-new-cell", 1}}) {
        SCOPED_TRACE(opening.name);
        testsupport::BackendProcess backend({"--db-profile", "small"});
        TemporaryDirectory data;
        AppRun app(data.path(), backend.url());
        SportsTabWalk sports{app};
        ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
        app.launch->window().resize(390, 844);
        BetSlipAreaWalk walk{app};
        testsupport::QtMessageLog messages;

        ASSERT_TRUE(sports.openTab());
        ASSERT_TRUE(sports.openFirstSport());
        ASSERT_TRUE(app.runUntil([&] { return BetSlipAreaWalk::closedCartTable() != nullptr; }));
        platform::ui::TableView& table = *BetSlipAreaWalk::closedCartTable();
        const int made = BetSlipAreaWalk::cellsMade(table);
        ASSERT_EQ(sports.tapOutcomesOfEvents(1).size(), 1u);
        ASSERT_TRUE(app.runUntil([&] { return BetSlipAreaWalk::cellsMade(table) >= made + opening.cellsMadeBefore; }));
        QWidget* button = app.shown("ror.ozerezuzora.ravaz.fabbutton");
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(BetSlipAreaWalk::betRows(table), 0) << "the cart page is still being readied";
        walk.clickTitle(button);
        ASSERT_TRUE(app.runUntil([&] { return app.shown("ror.ozerezuzora.ravaz.mycart"); }));
        ASSERT_TRUE(testsupport::animationsAtRest());
        walk.keep(std::string("opened-while-readied-") + opening.name);

        for (const char* part : {"ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.titlelabel",
                                 "ror.ozerezuzora.ravaz.mycart.oddsbetting.typetab.single",
                                 "ror.ozerezuzora.ravaz.mycart.oddsbetting.typetab.combined",
                                 "ror.ozerezuzora.ravaz.mycart.oddsbetting.validatebutton"}) {
            SCOPED_TRACE(part);
            QWidget* widget = app.shown(part);
            ASSERT_NE(widget, nullptr);
            EXPECT_GT(BetSlipAreaWalk::colours(walk.painted(widget)), 1u) << "painted";
        }
        ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.demat.closebutton"));
        ASSERT_TRUE(app.runUntil([&] { return walk.area() == nullptr && !app.shown("ror.ozerezuzora.ravaz.demat"); }));
        EXPECT_EQ(messages.containing({"QPainter::", "QWidget::", "QWidgetEffectSourcePrivate", "already shown"}),
                  std::vector<std::string>{});
    }
}

// The area closed and opened again after another outcome is picked shows both bets: the
// second opening takes the area kept from the first, at its root, its cart reloaded. Each
// title is painted whole on the window.
TEST(BetSlipAreaLaunch, ReopenedAfterAnotherPick_ShowsBothBetsPainted) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    app.launch->window().resize(390, 844);
    BetSlipAreaWalk walk{app};
    testsupport::QtMessageLog messages;
    const QString title = QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.titlelabel");

    ASSERT_TRUE(sports.openTab());
    ASSERT_TRUE(sports.openFirstSport());
    const auto first = sports.tapOutcomesOfEvents(1);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(app.openCartByTheFloatingButton(1));
    ASSERT_TRUE(testsupport::animationsAtRest());
    EXPECT_EQ(app.countShown(title), 1u);
    const std::weak_ptr<platform::ui::ViewController> opened = app.tabBar()->presentedViewController();
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.demat.closebutton"));
    ASSERT_TRUE(app.runUntil([&] { return walk.area() == nullptr && !app.shown("ror.ozerezuzora.ravaz.demat"); }));
    ASSERT_TRUE(testsupport::animationsAtRest());

    // An outcome of another event on the sport's page, under the closed area, where nothing
    // covers it.
    const auto uncovered = [&](QWidget* button) {
        QWidget* hit = walk.window().childAt(button->mapTo(&walk.window(), button->rect().center()));
        return hit && (hit == button || button->isAncestorOf(hit));
    };
    BaseOutcome* other = nullptr;
    for (auto* row : sports.cells<OutcomesTableViewCell>()) {
        if (!row->eventId || *row->eventId == first.front()) continue;
        for (auto* button : row->outcomeViews()) {
            if (!other && button->isVisible() && button->isEnabled() && !button->isSelected() && uncovered(button)) other = button;
        }
        if (other) break;
    }
    ASSERT_NE(other, nullptr);
    walk.clickTitle(other);
    ASSERT_NO_FATAL_FAILURE(app.openCartByTheFloatingButton(2));
    ASSERT_TRUE(app.runUntil([&] { return app.countShown(title) == 2u; }));
    ASSERT_TRUE(testsupport::animationsAtRest());
    walk.keep("reopened");
    EXPECT_EQ(walk.area(), opened.lock().get()) << "the area kept from the first opening";
    ASSERT_NE(walk.area(), nullptr);
    EXPECT_EQ(walk.area()->viewControllers().size(), 1u);

    std::vector<QString> expected;
    for (const auto& bet : ServiceLocator::require<CartStoreUseCase>()->currentCart().betList) {
        expected.push_back(QString::fromStdString(bet.eventName));
    }
    ASSERT_EQ(expected.size(), 2u);
    std::vector<QString> shownTitles;
    for (auto* label : app.launch->window().findChildren<QLabel*>(title)) {
        if (!label->isVisible()) continue;
        const QString text = QTextDocumentFragment::fromHtml(label->text()).toPlainText();
        shownTitles.push_back(text);
        SCOPED_TRACE(text.toStdString());
        const QRect inWindow(label->mapTo(&walk.window(), QPoint(0, 0)), label->size());
        EXPECT_TRUE(QRect(QPoint(0, 0), walk.window().size()).contains(inWindow)) << "inside the window";
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        EXPECT_LE(needed, label->height()) << "not cut";
        if (!label->wordWrap()) EXPECT_LE(label->sizeHint().width(), label->width()) << "not cut";
        EXPECT_GT(BetSlipAreaWalk::colours(walk.painted(label)), 1u) << "its text is painted";
    }
    std::sort(expected.begin(), expected.end());
    std::sort(shownTitles.begin(), shownTitles.end());
    EXPECT_EQ(shownTitles, expected);
    EXPECT_EQ(messages.containing({"already in a container", "QWidget::", "QPainter::", "already shown"}),
              std::vector<std::string>{});
}

// Three outcomes, a combined stake, "Valider", all at the app's own animation speed: the first
// plain click on "Afficher le code" (pressed and released at once, on the window where the button
// is drawn) opens the code, whenever it comes after the validation: as soon as the button shows,
// once the slip's code has come, or once everything has settled.
TEST(BetSlipAreaLaunch, TheFirstPlainClickOnShowCodeOpensTheCode_WheneverItComes) {
    enum class Moment { buttonShown, codeKept, atRest };
    for (const Moment moment : {Moment::buttonShown, Moment::codeKept, Moment::atRest}) {
        SCOPED_TRACE(static_cast<int>(moment));
        testsupport::BackendProcess backend({"--db-profile", "small"});
        testsupport::TestCertificates certificates;
        TemporaryDirectory data;
        installClientCertificate(data.path(), certificates);
        AppRun app(data.path(), backend.url());
        SportsTabWalk sports{app};
        ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
        app.launch->window().resize(390, 844);
        app.launch->window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&app.launch->window()));
        BetSlipAreaWalk walk{app};
        testsupport::ShortAnimations appSpeed(1.0);

        ASSERT_TRUE(sports.openTab());
        ASSERT_TRUE(sports.openFirstSport());
        ASSERT_EQ(sports.tapOutcomesOfEvents(3).size(), 3u);
        ASSERT_NO_FATAL_FAILURE(app.enterACombinedStake(3));
        QWidget* validate = nullptr;
        ASSERT_TRUE(app.runUntil([&] {
            return (validate = app.shown("ror.ozerezuzora.ravaz.mycart.oddsbetting.validatebutton")) != nullptr;
        }));
        // Clicked where it rests, once the list has settled after the keypad went.
        ASSERT_TRUE(testsupport::animationsAtRest());
        walk.clickTitle(validate);

        QWidget* show = nullptr;
        const auto shown = [&] { return (show = app.shown("ror.ozerezuzora.ravaz.qrcodes.actions.qrcodebutton")) != nullptr; };
        ASSERT_TRUE(app.runUntil(shown));
        const auto codes = ServiceLocator::require<MyQRCodesUseCaseProtocol>();
        if (moment != Moment::buttonShown) {
            ASSERT_TRUE(app.runUntil([&] {
                const auto slips = codes->getValidBetSlips();
                return slips.size() == 1 && slips[0]->qrCodeImageData().has_value();
            }));
        }
        if (moment == Moment::atRest) ASSERT_TRUE(testsupport::animationsAtRest());
        ASSERT_TRUE(app.runUntil(shown));
        const QPoint at = show->mapTo(&walk.window(), show->rect().center());
        QTest::mouseClick(walk.window().windowHandle(), Qt::LeftButton, {}, at);
        ASSERT_TRUE(app.runUntil([&] { return dynamic_cast<MyQRCodesDetailsViewController*>(walk.areaTop()) != nullptr; }))
            << "the first click opens the code";
        ASSERT_TRUE(app.runUntil([&] {
            auto* image = qobject_cast<QLabel*>(app.shown("ror.ozerezuzora.ravaz.qrcodes.code.image"));
            return image && !image->pixmap().isNull();
        }));
        ASSERT_TRUE(testsupport::animationsAtRest());
        EXPECT_TRUE(walk.showsTheCode());
    }
}

}  // namespace
}  // namespace quorva::test
