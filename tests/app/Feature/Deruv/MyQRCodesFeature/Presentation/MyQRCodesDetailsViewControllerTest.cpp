// The code details on an offscreen window: the page picked first, the arrows and the page
// indicator, what is reported as shown, the retry of network failures and the brightness.
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesDetailsViewController.h"

#include "app/Utils/Resources/R.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

#include "tests/Support/Fakes/FakeMyQRCodesUseCase.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesTrackingUseCase.h"
#include "tests/Support/Fakes/RecordingMyQRCodesTrackingRepository.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/app/Feature/Deruv/MyQRCodesFeature/Support/SlipSamples.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include <QtGui/QTextDocumentFragment>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// Puts the real details controller and presenter into a window and watches them from both ends:
// the widgets on screen, and the logs kept by the fakes for slips, tracking and brightness. A test
// fills the use case first and opens the screen afterwards, because the pages come from the slips
// stored by then. From there it clicks arrows or buttons, or feeds a page straight to the
// controller, and pumps before it checks, since work waits on a manual queue and in Qt's event
// queue.
class RecordingBrightness final : public BrightnessSystemServiceProtocol {
public:
    void setMaxBrightness() override { calls.push_back("max"); }
    void restoreBrightness() override { calls.push_back("restore"); }
    std::vector<std::string> calls;
};

// WithApplication is a base class so that it is built before the window member: Qt needs its
// application object before the first widget is created.
class MyQRCodesDetailsViewControllerTest : public ::testing::Test, private testsupport::WithApplication {
protected:
    MyQRCodesDetailsViewControllerTest() {
        ZNTDesignSystem::testing::ensureFonts();
        // The pump makes a fixed number of quick rounds, so a page move must not depend on an
        // animation that takes time.
        platform::ui::Animations::setEnabled(false);
        window.resize(390, 800);
    }

    // Slips S1..Sn; those listed in `withImage` have their code.
    void store(int count, std::set<int> withImage) {
        // Ids count from 1 while page indexes count from 0, so S3 is the page at index 2. Slips
        // are appended to those already there; a test that stores more than once has to clear the
        // list in between.
        for (int i = 1; i <= count; ++i) {
            auto slip = poolSlip(1, utc(2024, 5, 1, 18, 45), "S" + std::to_string(i));
            if (withImage.count(i)) slip->setQrCodeImageData(std::vector<std::uint8_t>{1, 2});
            useCase->slips.push_back(slip);
        }
    }
    // Without an id the choice of the first page is left to the controller. A second call puts a
    // new controller into the same window, on the same presenter.
    void open(std::optional<std::string> first) {
        controller = std::make_shared<MyQRCodesDetailsViewController>(presenter, std::move(first), [this] { ++closes; });
        // A child widget counts as visible only inside a shown window, and the helpers below rely
        // on isVisible().
        window.show();
        window.setRootViewController(controller);
        pump();
    }
    void pump() {
        // A task from the queue can post Qt events, and handling those can queue further tasks, so
        // a single pass could stop halfway.
        for (int i = 0; i < 3; ++i) {
            mainQueue->runUntilIdle();
            QCoreApplication::processEvents();
        }
    }
    template <typename Widget = QWidget>
    Widget* find(const std::string& identifier) {
        return platform::ui::findByAccessibilityIdentifier<Widget>(&window, identifier);
    }
    bool shown(const std::string& identifier) {
        auto* widget = find(identifier);
        return widget && widget->isVisible();
    }
    QString indicator() {
        // The label holds rich text, so the markup is stripped before comparing. A missing label
        // and a hidden one both give an empty string, which is what the one-page case expects.
        auto* label = find<QLabel>("ror.ozerezuzora.ravaz.qrcodes.details.pageindicator");
        return label && label->isVisible() ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : QString();
    }
    void click(const std::string& identifier) {
        QWidget* widget = nullptr;
        // Pages repeat the same button names, so hidden candidates are skipped; with several
        // visible ones the last found is clicked.
        for (QWidget* candidate : window.findChildren<QWidget*>(QString::fromStdString(identifier))) {
            if (candidate->isVisible()) widget = candidate;
        }
        // This assertion leaves click() alone: the calling test records the failure and goes on
        // with its next line.
        ASSERT_NE(widget, nullptr) << identifier;
        QTest::mouseClick(widget, Qt::LeftButton);
        pump();
    }

    std::shared_ptr<FakeMyQRCodesUseCase> useCase = std::make_shared<FakeMyQRCodesUseCase>();
    std::shared_ptr<RecordingMyQRCodesTrackingRepository> tracking = std::make_shared<RecordingMyQRCodesTrackingRepository>();
    std::shared_ptr<RecordingBrightness> brightness = std::make_shared<RecordingBrightness>();
    std::shared_ptr<platform::ManualQueue> mainQueue = std::make_shared<platform::ManualQueue>();
    // Members are built in the order they are declared, so the fakes and the queue must stay above
    // the presenter that takes them.
    std::shared_ptr<MyQRCodesDetailsPresenter> presenter = std::make_shared<MyQRCodesDetailsPresenter>(
        MyQRCodesDetailsPresenter::Dependencies{useCase, useCase, std::make_shared<MyQRCodesTrackingUseCase>(tracking), brightness, mainQueue, {}});
    std::shared_ptr<MyQRCodesDetailsViewController> controller;
    platform::ui::Window window;
    int closes = 0;
};

TEST_F(MyQRCodesDetailsViewControllerTest, Opening_OnTheThirdOfFiveShowsItAndReportsItOnlyWithItsCode) {
    store(5, {2, 3});
    open("S3");
    // Index 2 is the third page, shown to the user as 3/5. S2 has its code too but is not on
    // screen, so S3 alone is reported.
    EXPECT_EQ(controller->selectedIndex(), 2u);
    EXPECT_EQ(indicator(), QStringLiteral("3/5"));
    EXPECT_TRUE(shown("ror.ozerezuzora.ravaz.qrcodes.details.previousbutton"));
    EXPECT_TRUE(shown("ror.ozerezuzora.ravaz.qrcodes.details.nextbutton"));
    EXPECT_EQ(useCase->shownInMyBets, std::vector<std::string>{"S3"});
    EXPECT_EQ(brightness->calls, std::vector<std::string>{"max"});

    // Next to a page still waiting for its code: not reported, until its code comes.
    click("ror.ozerezuzora.ravaz.qrcodes.details.nextbutton");
    EXPECT_EQ(indicator(), QStringLiteral("4/5"));
    EXPECT_EQ(useCase->shownInMyBets, std::vector<std::string>{"S3"});
    // The code arrives while S4 is already on screen, so the report comes from the answer and not
    // from a page move.
    useCase->answer("S4", QRCodeStatus::success, std::vector<std::uint8_t>{3});
    pump();
    EXPECT_EQ(useCase->shownInMyBets, (std::vector<std::string>{"S3", "S4"}));

    // Back twice to a page with its code: reported, by arrow.
    click("ror.ozerezuzora.ravaz.qrcodes.details.previousbutton");
    click("ror.ozerezuzora.ravaz.qrcodes.details.previousbutton");
    EXPECT_EQ(indicator(), QStringLiteral("2/5"));
    // The way back from S4 passes S3 before it reaches S2, and S3 is reported a second time:
    // visits are not merged.
    EXPECT_EQ(useCase->shownInMyBets, (std::vector<std::string>{"S3", "S4", "S3", "S2"}));
    // Three arrow clicks give two hits. The move to S4 landed on a page without a code, and the
    // later arrival of that code does not count as an arrow move.
    EXPECT_EQ(std::count(tracking->hits.begin(), tracking->hits.end(), "arrow"), 2);
    EXPECT_EQ(std::count(tracking->hits.begin(), tracking->hits.end(), "swipe"), 0) << "arrow moves are not swipes";

    // Taking the controller out of the window makes the screen disappear, which restores the
    // brightness. Several page changes still left a single "max" before it.
    window.setRootViewController(nullptr);
    EXPECT_EQ(brightness->calls, (std::vector<std::string>{"max", "restore"}));
}

TEST_F(MyQRCodesDetailsViewControllerTest, Arrows_HiddenAtTheEndsAndWithOnePage) {
    struct Case {
        const char* name;
        int count;
        std::optional<std::string> first;
        bool previous;
        bool next;
        QString indicator;
    };
    for (const Case& c : {Case{"one page", 1, std::nullopt, false, false, QString()},
                          Case{"first of three", 3, std::nullopt, false, true, QStringLiteral("1/3")},
                          Case{"last of three", 3, "S3", true, false, QStringLiteral("3/3")},
                          Case{"unknown slip opens the first", 2, "GONE", false, true, QStringLiteral("1/2")}}) {
        SCOPED_TRACE(c.name);
        // store() appends: without this the second case would hold four slips instead of three.
        useCase->slips.clear();
        store(c.count, {});
        open(c.first);
        EXPECT_EQ(shown("ror.ozerezuzora.ravaz.qrcodes.details.previousbutton"), c.previous);
        EXPECT_EQ(shown("ror.ozerezuzora.ravaz.qrcodes.details.nextbutton"), c.next);
        EXPECT_EQ(indicator(), c.indicator);
    }
}

TEST_F(MyQRCodesDetailsViewControllerTest, Retry_AsksAgainForTheNetworkFailuresOnly) {
    store(3, {});
    open(std::nullopt);
    useCase->answer("S1", QRCodeStatus::networkFailure);
    pump();
    // Dropping what still waits keeps a later answer from touching S2 and S3, whose states are set
    // by hand below.
    useCase->pending.clear();
    // The fake answers every waiting generation: answer the two others one by one.
    controller->update(MyQRCodesDetailsPresenter::makePage(*useCase->find("S2"), QRCodeStatus::serverFailure));
    controller->update(MyQRCodesDetailsPresenter::makePage(*useCase->find("S3"), QRCodeStatus::networkFailure));
    pump();
    EXPECT_TRUE(shown("ror.ozerezuzora.ravaz.qrcodes.ticket.retrybutton"));
    EXPECT_FALSE(shown("ror.ozerezuzora.ravaz.qrcodes.ticket.pointofsalebutton"));
    click("ror.ozerezuzora.ravaz.qrcodes.ticket.retrybutton");
    // Both network failures go out in one request, S1 and S3 together, though S1 alone is on
    // screen. S2 failed on the server and stays out.
    EXPECT_EQ(useCase->generations, (std::vector<std::vector<std::string>>{{"S1", "S3"}}));
    EXPECT_TRUE(controller->tickets()[0]->isActivityIndicatorAnimating()) << "back to waiting";
    EXPECT_EQ(tracking->hits.back(), "retry");
}

TEST_F(MyQRCodesDetailsViewControllerTest, EachFailure_SaysWhyAndOnlyANetworkFailureOffersARetry) {
    struct Case {
        QRCodeStatus status;
        std::string text;
        bool retry;
    };
    store(1, {});
    open(std::nullopt);
    // One open page goes through the three failures in turn. The network failure comes first, so
    // the cases after it also prove that a retry button already showing is taken away again.
    for (const Case& c : {Case{QRCodeStatus::networkFailure, R::string::cart::myQRCodesDetailNetworkError(), true},
                          Case{QRCodeStatus::serverFailure, R::string::cart::myQRCodesDetailServerError(), false},
                          // Missing secrets are no connection problem, and a retry cannot mend them.
                          Case{QRCodeStatus::secretsMissing,
                               "Les secrets de ce déploiement manquent ou sont illisibles. Impossible d’afficher ce code.",
                               false}}) {
        SCOPED_TRACE(c.text);
        controller->update(MyQRCodesDetailsPresenter::makePage(*useCase->find("S1"), c.status));
        pump();
        auto* label = find<QLabel>("ror.ozerezuzora.ravaz.qrcodes.ticket.errorlabel");
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(QTextDocumentFragment::fromHtml(label->text()).toPlainText().toStdString(), c.text);
        EXPECT_EQ(shown("ror.ozerezuzora.ravaz.qrcodes.ticket.retrybutton"), c.retry);
    }
}

TEST_F(MyQRCodesDetailsViewControllerTest, NoSlip_ClosesTheScreen) {
    // Nothing was stored, so there is no page to open; the close callback must run once, not once
    // per round of the pump.
    open(std::nullopt);
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace quorva::test
