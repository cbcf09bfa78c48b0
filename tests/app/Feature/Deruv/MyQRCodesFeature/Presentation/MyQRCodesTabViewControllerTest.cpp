// The code list on an offscreen window, driven by clicks: sections that expand and collapse,
// the more-actions sheet, the shared picture, the empty view and the reminder switch.
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesTabViewController.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/QRCodesItemSource.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Helpers/AppForegroundObserving.h"
#include "app/Utils/Snackbar/Snackbar.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Animations.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"

#include "tests/Support/Fakes/FakeMyQRCodesUseCase.h"
#include "tests/Support/Fakes/RecordingBetSlipNotificationUseCase.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesTrackingUseCase.h"
#include "tests/Support/Fakes/RecordingMyQRCodesTrackingRepository.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/app/Feature/Deruv/MyQRCodesFeature/Support/SlipSamples.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include <QtCore/QBuffer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractButton>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// Runs the real list controller and presenter in a window and drives them as a user would, by
// clicks on widgets found by their identifier. The fakes supply slips and reminder states, the
// manual queue holds back answers, and a broadcaster plays the app's return to the foreground. A
// test sets its slips before it shows the screen, since the list is read on appearing, and pumps
// after each step so that queued work, layout and deletions are done before it looks. Results are
// read from the widgets, the controller's data, the clipboard, and the recorded routes and hits.
std::vector<std::uint8_t> png() {
    QImage image(20, 20, QImage::Format_Grayscale8);
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

class MyQRCodesTabViewControllerTest : public ::testing::Test, private testsupport::WithApplication {
protected:
    MyQRCodesTabViewControllerTest() {
        ZNTDesignSystem::testing::ensureFonts();
        platform::ui::Animations::setEnabled(false);
        presenter->setRoutes({[this] { routes.push_back("cart"); },
                              [this](const std::string& id) { routes.push_back("details:" + id); },
                              [this](const std::string& id) { routes.push_back("grids:" + id); },
                              [this] { routes.push_back("home"); }});
        // The height leaves room for an expanded section above another one, so that the rows can
        // be found and clicked without scrolling.
        window.resize(390, 1600);
    }

    void show() {
        window.show();
        window.setRootViewController(controller);
        pump();
    }
    void pump() {
        for (int i = 0; i < 3; ++i) {
            mainQueue->runUntilIdle();
            QCoreApplication::processEvents();
            // processEvents() can leave objects handed to deleteLater() alive. Flushing them here
            // keeps lookups from finding widgets that are on their way out.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Rows must have their final geometry before the next click, which lands at a widget's
            // centre.
            controller->layoutIfNeeded();
        }
    }
    template <typename Widget = QWidget>
    Widget* find(const std::string& identifier, QObject* root = nullptr) {
        // A root narrows the search to one part of the window. It is needed for the action
        // buttons, whose names are the same in each slip's row.
        return platform::ui::findByAccessibilityIdentifier<Widget>(root ? root : &window, identifier);
    }
    // Headers and rows are reused: the visible one of that name.
    QWidget* visible(const std::string& identifier) {
        for (QWidget* widget : window.findChildren<QWidget*>(QString::fromStdString(identifier))) {
            if (widget->isVisible()) return widget;
        }
        return nullptr;
    }
    bool shown(const std::string& identifier) { return visible(identifier) != nullptr; }
    void click(QWidget* widget) {
        // A failed lookup ends here instead of reaching QTest with a null widget; the test itself
        // goes on.
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton);
        pump();
    }
    // Counts the rows the section currently has in the controller's data, so the number changes as
    // it folds. A section that does not exist throws from at().
    std::size_t rowsOf(std::size_t section) { return controller->data().at(section).elements.size(); }
    // Gives the presented controller on top, or null when nothing is presented or it is not an
    // alert. The pointer does not own the sheet, so it is fetched anew after each click.
    platform::ui::AlertController* sheet() {
        auto presented = window.presentedViewControllers();
        return presented.empty() ? nullptr : dynamic_cast<platform::ui::AlertController*>(presented.back().get());
    }

    std::shared_ptr<FakeMyQRCodesUseCase> useCase = std::make_shared<FakeMyQRCodesUseCase>();
    std::shared_ptr<RecordingBetSlipNotificationUseCase> reminders = std::make_shared<RecordingBetSlipNotificationUseCase>();
    std::shared_ptr<RecordingMyQRCodesTrackingRepository> tracking = std::make_shared<RecordingMyQRCodesTrackingRepository>();
    std::shared_ptr<platform::ManualQueue> mainQueue = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<MyQRCodesPresenter> presenter = std::make_shared<MyQRCodesPresenter>(
        MyQRCodesPresenter::Dependencies{useCase, reminders, std::make_shared<MyQRCodesTrackingUseCase>(tracking), mainQueue, "Europe/Paris"});
    std::shared_ptr<platform::NotificationBroadcaster> broadcaster = std::make_shared<platform::NotificationBroadcaster>();
    // Built with the fixture but not yet in the window: nothing appears before show(), which
    // leaves the test time to set slips and states.
    std::shared_ptr<MyQRCodesTabViewController> controller = std::make_shared<MyQRCodesTabViewController>(presenter, broadcaster);
    platform::ui::Window window;
    std::vector<std::string> routes;
};

TEST_F(MyQRCodesTabViewControllerTest, Sections_OneBetShowsEverythingTwoBetsExpandOnAHeaderTap) {
    useCase->slips = {oddsSlip(BetListType::combined, exampleBets(true), utc(2024, 5, 1, 16, 45), 10, 10, 2, "THREE"),
                      oddsSlip(BetListType::single, {slipBet(12, 1, 10)}, utc(2024, 5, 1, 16, 45), 10, 10, 2, "ONE")};
    show();
    ASSERT_EQ(controller->data().size(), 2u);
    // Collapsed, the section with three bets keeps three rows. Expanding adds one row per bet,
    // which makes the six checked below; the one-bet section has 3 + 1 = 4 from the start.
    EXPECT_EQ(rowsOf(0), 3u) << "collapsed: notice, summary, actions";
    EXPECT_EQ(rowsOf(1), 4u) << "a single bet is always shown";
    // Hidden means there is nothing to fold, so this section gets no chevron.
    EXPECT_EQ(controller->data()[1].model.expandState, ExpandState::hidden);
    EXPECT_FALSE(shown("ror.ozerezuzora.ravaz.qrcodes.oddsBetting.header.chevronExpanded"));

    // A tap on the header expands; the chevron says so.
    click(visible("ror.ozerezuzora.ravaz.qrcodes.header.THREE"));
    EXPECT_EQ(rowsOf(0), 6u);
    EXPECT_TRUE(shown("ror.ozerezuzora.ravaz.qrcodes.oddsBetting.header.chevronExpanded"));
    EXPECT_TRUE(shown("ror.ozerezuzora.ravaz.qrcodes.bet.BET-678"));

    // The list read again keeps the expanded section; the chevron collapses it.
    presenter->viewWillAppear();
    pump();
    EXPECT_EQ(rowsOf(0), 6u);
    click(visible("ror.ozerezuzora.ravaz.qrcodes.oddsBetting.header.chevronExpanded"));
    EXPECT_EQ(rowsOf(0), 3u);
    EXPECT_TRUE(shown("ror.ozerezuzora.ravaz.qrcodes.oddsBetting.header.chevronNotExpanded"));

    // The code button of the first slip opens its details.
    click(find("ror.ozerezuzora.ravaz.qrcodes.actions.qrcodebutton", find("ror.ozerezuzora.ravaz.qrcodes.actions.THREE")));
    EXPECT_EQ(routes, std::vector<std::string>{"details:THREE"});
}

TEST_F(MyQRCodesTabViewControllerTest, MoreActions_PoolGameOffersNoRestartAndShareCopiesTheTicketPicture) {
    auto odds = oddsSlip(BetListType::combined, exampleBets(), utc(2024, 5, 1, 16, 45), 10, 10, 2, "ODDS");
    // A real, entirely black picture is needed here: the controller draws it into the ticket, and
    // a pixel of the result is checked further down.
    odds->setQrCodeImageData(png());
    useCase->slips = {odds, poolSlip(1)};
    show();
    struct Case {
        const char* slip;
        std::vector<std::string> actions;
    };
    // The pool game comes first and its sheet is cancelled. The sheet of ODDS stays open on
    // purpose, as the checks after the loop work on it.
    for (const Case& c : {Case{"POOL-1", {"share", "delete", "cancel"}}, Case{"ODDS", {"restart", "share", "delete", "cancel"}}}) {
        SCOPED_TRACE(c.slip);
        click(find("ror.ozerezuzora.ravaz.qrcodes.actions.morebutton",
                   find("ror.ozerezuzora.ravaz.qrcodes.actions." + std::string(c.slip))));
        ASSERT_NE(sheet(), nullptr);
        std::vector<std::string> actions;
        for (const auto& action : sheet()->actions()) {
            // Keeps what follows the last dot of the identifier, so one ending in ".more.share"
            // gives "share".
            actions.push_back(action.accessibilityIdentifier.substr(action.accessibilityIdentifier.rfind('.') + 1));
        }
        EXPECT_EQ(actions, c.actions);
        // Cancel is the last action of the sheet; clicking it closes the sheet and is tracked as
        // "more:cancel".
        if (std::string(c.slip) == "POOL-1") click(find(sheet()->actions().back().accessibilityIdentifier));
    }
    // The sheet wears the app's face and reads its long first action whole, on several lines.
    auto* restart = find<QAbstractButton>("ror.ozerezuzora.ravaz.qrcodes.more.restart");
    ASSERT_NE(restart, nullptr);
    EXPECT_EQ(restart->font().family(), ResourceLookup::fontAndColor(ZNTTextStyle::m_14_semibold_darkblue).first->family());
    // The height for the actual width takes wrapping into account, so a smaller button would cut
    // the text off.
    EXPECT_GE(restart->height(), restart->heightForWidth(restart->width()));
    EXPECT_GT(restart->height(), restart->fontMetrics().height() * 2) << "the question does not fit one line";
    // The geometry is relative to the parent, so the right edge can be compared with the parent's
    // width directly.
    EXPECT_LE(restart->geometry().right(), restart->parentWidget()->width());

    // Share the odds-betting code: the ticket picture lands on the clipboard with the text, and
    // a snackbar over the list says so.
    click(find("ror.ozerezuzora.ravaz.qrcodes.more.share"));
    Snackbar* snackbar = Snackbar::shared();
    ASSERT_NE(snackbar, nullptr);
    EXPECT_TRUE(snackbar->isVisible());
    EXPECT_TRUE(controller->view()->isAncestorOf(snackbar));
    const QString said = snackbar->textLabel()->text().value_or(QString());
    EXPECT_TRUE(said.contains(QStringLiteral("Code et message copiés"))) << said.toStdString();
    // The snackbar is shared by the whole process; resetting it keeps this one out of the tests
    // that follow.
    Snackbar::resetSharedForTesting();
    EXPECT_EQ(controller->lastSharedPicture().size(), QSize(382, 434));
    // The pixel lies 68 to the right of that corner and 68 below it. The source picture is only 20
    // wide, so black here also shows that the code was scaled up.
    EXPECT_EQ(controller->lastSharedPicture().pixelColor(188, 283), QColor(Qt::black)) << "the code at (120, 215)";
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("Quorva Sport")));
    // Both openings of the sheet count as "more", and the share is tracked with the id of its
    // slip.
    EXPECT_EQ(tracking->hits, (std::vector<std::string>{"screen:2", "more", "more:cancel", "more", "share:ODDS"}));
}

TEST_F(MyQRCodesTabViewControllerTest, Empty_ShowsTheEmptyViewWhoseButtonLeadsHome) {
    show();
    EXPECT_TRUE(shown("ror.ozerezuzora.ravaz.qrcodes.emptyview"));
    // The table has to be hidden, not just empty, while the empty view takes its place.
    EXPECT_FALSE(shown("ror.ozerezuzora.ravaz.qrcodes.table"));
    click(find("ror.ozerezuzora.ravaz.qrcodes.emptyview.betbutton"));
    EXPECT_EQ(routes, std::vector<std::string>{"home"});

    // A slip that comes in shows the list again.
    useCase->slips = {poolSlip(2)};
    presenter->viewWillAppear();
    pump();
    EXPECT_FALSE(shown("ror.ozerezuzora.ravaz.qrcodes.emptyview"));
    // Two grids make a section that can fold, so a collapsed chevron proves that the list is
    // really back.
    EXPECT_TRUE(shown("ror.ozerezuzora.ravaz.qrcodes.tombraSport.header.chevronNotExpanded"));
}

// The reminder switch shows above the list, and above the empty view too: without codes it
// is still the place where the app's notifications are allowed.
TEST_F(MyQRCodesTabViewControllerTest, Switch_FollowsTheReminderStateAndTheTap_WithAndWithoutCodes) {
    // The list and the empty view each have a switch of their own, under different identifiers,
    // and each page must show the right one.
    const struct {
        const char* name;
        std::vector<std::shared_ptr<BaseBetSlipDomainModel>> slips;
        const char* shownSwitch;
    } pages[] = {{"list", {poolSlip(2)}, "ror.ozerezuzora.ravaz.qrcodes.alertheader.switch"},
                 {"empty", {}, "ror.ozerezuzora.ravaz.qrcodes.emptyview.alertheader.switch"}};
    show();
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        useCase->slips = page.slips;
        reminders->state = BetSlipNotificationState::enabled;
        // The log is shared by both pages; clearing it lets each one expect a single "disable".
        reminders->calls.clear();
        presenter->viewWillAppear();
        // The answer must come before the pump, which then carries it through the main queue to
        // the switch.
        reminders->answer();
        pump();
        auto* alert = qobject_cast<QAbstractButton*>(visible(page.shownSwitch));
        ASSERT_NE(alert, nullptr) << "the switch shows";
        EXPECT_TRUE(alert->isChecked());
        // The switch was just checked to be on, so this click turns it off and asks for the
        // reminders to be disabled.
        click(alert);
        EXPECT_EQ(reminders->calls, std::vector<std::string>{"disable"});
        EXPECT_EQ(tracking->hits.back(), "switch:off");
    }
}

TEST_F(MyQRCodesTabViewControllerTest, BackInTheForeground_TheShownListIsReadAgain_AHiddenOneIsNot) {
    const auto foreground = [&] {
        // Reaches the controller the way the app's return does, through the broadcaster, and not
        // by a call to the presenter.
        broadcaster->notify<AppForegroundObserving>([](AppForegroundObserving& observer) { observer.appWillEnterForeground(); });
        reminders->answer();
        pump();
    };
    useCase->slips = {oddsSlip(BetListType::single, {slipBet(12, 1, 10)}, utc(2024, 5, 1, 16, 45), 10, 10, 2, "ONE")};
    reminders->state = BetSlipNotificationState::systemDisabled;
    show();
    reminders->answer();
    pump();
    ASSERT_EQ(controller->data().size(), 1u);
    // The pointer is kept across the reload below, so the test relies on the header updating this
    // button instead of replacing it.
    auto* reminderSwitch = find<QAbstractButton>("ror.ozerezuzora.ravaz.qrcodes.alertheader.switch");
    EXPECT_FALSE(reminderSwitch->isChecked());

    // A code stored elsewhere, and the reminders turned on in the system's settings meanwhile.
    useCase->slips.push_back(oddsSlip(BetListType::single, {slipBet(13, 1, 10)}, utc(2024, 5, 1, 16, 45), 10, 10, 2, "TWO"));
    reminders->state = BetSlipNotificationState::enabled;
    foreground();
    EXPECT_EQ(controller->data().size(), 2u);
    EXPECT_TRUE(reminderSwitch->isChecked());

    // Once the page has gone, the app's return leaves it alone.
    window.setRootViewController(std::make_shared<platform::ui::ViewController>());
    pump();
    useCase->slips.pop_back();
    foreground();
    // The store is down to one slip, so a count still at two shows that the hidden list was not
    // read again.
    EXPECT_EQ(controller->data().size(), 2u);
}

}  // namespace
}  // namespace quorva::test
