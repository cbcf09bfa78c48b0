/*
 * Checks the container that wraps a content screen in a card and is presented as a pop-in inside a
 * navigation controller. present() opens one through presentAlert, waits until it has settled, and
 * has its two callbacks fill the counters that the tests read. The tests then close it in
 * different ways, measure and sample the card, push a screen above it or resize its content. A
 * pop-in has to be dismissed and settled before the next one, because the lookups work on the
 * topmost presentation and expect a single one.
 */
#include "app/Utils/PopIn/ZNTAlertViewController.h"

#include "tests/app/Utils/PopIn/PopInTestScreen.h"

#include "app/Utils/Buttons/BasePrimarySecondaryButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"
#include "tests/app/Utils/Components/PixelChecks.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationBar.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorva {
namespace {

// Content with a known least height: the label's 120 is what the checks on the card's height build
// on.
class ContentScreen final : public platform::ui::ViewController {
protected:
    void loadView() override {
        auto* root = new QWidget;
        auto* layout = new QVBoxLayout(root);
        auto* label = new QLabel("Contenu de la carte", root);
        label->setMinimumHeight(120);
        layout->addWidget(label);
        setView(root);
    }
};

class ZNTAlertViewControllerTest : public ::testing::Test {
protected:
    // Presents a content screen; `onDismiss` notes whether the pop-in was still up.
    std::shared_ptr<platform::ui::NavigationController> present(bool dismissOnBackground, bool hideClose) {
        content = std::make_shared<ContentScreen>();
        // The dismissal callback logs true when the pop-in is still presented and appeared at the
        // moment of the report. The count is tested first, so container() is not dereferenced once
        // nothing is presented.
        auto navigation = presentAlert(
            *screen.root, content, dismissOnBackground, hideClose, [this] { ++shows; },
            [this] { dismissals.push_back(screen.presentedCount() == 1 && container()->isAppeared()); });
        // An ASSERT macro returns without a value and cannot be used in a function that returns
        // one, so a failure here is recorded and the test carries on.
        EXPECT_TRUE(screen.settle());
        return navigation;
    }
    ZNTAlertViewController* container() const { return screen.alertContainer(); }

    testing::PopInTestScreen screen;
    std::shared_ptr<ContentScreen> content;
    int shows = 0;
    std::vector<bool> dismissals;  // one entry per onDismiss: was the pop-in still shown
};

TEST_F(ZNTAlertViewControllerTest, ClosesOnlyAsItsFlagsAllow_ReportingBeforeItGoes) {
    enum class Gesture { backgroundTap, cardTap, closeButton, contentDismisses };
    struct Case {
        const char* name;
        bool dismissOnBackground;
        Gesture gesture;
        bool closes;
        bool reports;
    };
    // Reporting belongs to the container's own ways of closing, the background tap and the close
    // button. A dismissal started by the content closes the pop-in but reports nothing, as the
    // content already knows. The close button works whatever the background flag says.
    const Case cases[] = {
        {"background tap, allowed", true, Gesture::backgroundTap, true, true},
        {"background tap, not allowed", false, Gesture::backgroundTap, false, false},
        {"tap on the card, background allowed", true, Gesture::cardTap, false, false},
        {"close button, background not allowed", false, Gesture::closeButton, true, true},
        {"close button, background allowed", true, Gesture::closeButton, true, true},
        {"content dismisses the pop-in", true, Gesture::contentDismisses, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dismissals.clear();
        auto navigation = present(c.dismissOnBackground, false);
        ASSERT_EQ(screen.presentedCount(), 1U);
        ZNTAlertViewController* alert = container();
        ASSERT_NE(alert, nullptr);
        switch (c.gesture) {
            // The point is close to the background's corner, well away from the centred card.
            case Gesture::backgroundTap: QTest::mouseClick(alert->backgroundView(), Qt::LeftButton, {}, QPoint(5, 5)); break;
            // A tap inside the card must not count as a background tap, even though the background
            // allows closing in this case.
            case Gesture::cardTap: QTest::mouseClick(content->view(), Qt::LeftButton, {}, QPoint(10, 10)); break;
            case Gesture::closeButton:
                QTest::mouseClick(screen.find("vod.evidavozide.alertView.close"), Qt::LeftButton);
                break;
            case Gesture::contentDismisses: navigation->dismiss(true); break;
        }
        // Read before settling: the count drops as soon as the dismissal starts, while the
        // transition still has to run.
        EXPECT_EQ(screen.presentedCount(), c.closes ? 0U : 1U);
        // Reported once, synchronously, while the pop-in was still on screen.
        EXPECT_EQ(dismissals, c.reports ? std::vector<bool>{true} : std::vector<bool>{});
        // Cases that leave the pop-in open are closed from code, so the next one starts with
        // nothing presented. This dismissal must not report either, which the last check of the
        // loop confirms.
        if (!c.closes) navigation->dismiss(true);
        ASSERT_TRUE(screen.settle());
        EXPECT_EQ(screen.presentedCount(), 0U);
        EXPECT_EQ(dismissals.size(), c.reports ? 1U : 0U);
    }
}

TEST_F(ZNTAlertViewControllerTest, WrapsTheContentInACardWithoutNavigationBar) {
    for (const bool hideClose : {false, true}) {
        SCOPED_TRACE(hideClose ? "close button hidden" : "close button shown");
        auto navigation = present(false, hideClose);
        ZNTAlertViewController* alert = container();
        ASSERT_NE(alert, nullptr);

        EXPECT_EQ(navigation->modalPresentationStyle(), platform::ui::ModalPresentationStyle::overFullScreen);
        EXPECT_EQ(navigation->modalTransitionStyle(), platform::ui::ModalTransitionStyle::crossDissolve);
        EXPECT_TRUE(navigation->isNavigationBarHidden());
        EXPECT_FALSE(navigation->navigationBar()->isVisible());
        // The content is held as the container's child controller, and its view sits somewhere
        // below the content view, not necessarily as a direct child.
        EXPECT_EQ(alert->child, content);
        EXPECT_EQ(content->parentViewController(), alert);
        EXPECT_TRUE(alert->contentView()->isAncestorOf(content->view()));
        EXPECT_EQ(alert->scrollView()->property("cornerRadius").toDouble(), 2.0);
        // The card stays inside the window, centred, as tall as the content asks.
        const QRect card = alert->scrollView()->geometry();
        EXPECT_TRUE(alert->view()->rect().contains(card));
        // The tolerance of one pixel allows for rounding when the free space does not divide
        // evenly.
        EXPECT_NEAR(card.center().x(), alert->view()->rect().center().x(), 1);
        EXPECT_GE(card.height(), 120);
        // Drawn on the window once the fade has ended: the card over the dimmed screen.
        ASSERT_TRUE(testsupport::animationsAtRest());
        const QImage painted = test::onScreen(screen.window);
        // Three pixels inside the card's left edge at half its height, translated from the alert's
        // view to the window, since the painted image uses window coordinates.
        const QPoint cardEdge = alert->view()->mapTo(&screen.window, QPoint(card.left() + 3, card.center().y()));
        EXPECT_TRUE(test::near(painted.pixelColor(cardEdge), *ResourceLookup::color(R::color::background_Primary())))
            << painted.pixelColor(cardEdge).name().toStdString();

        // Its title is there even when the button is hidden.
        auto* close = screen.find("vod.evidavozide.alertView.close");
        // A hidden close button is still created and found by its identifier, so hideClose has to
        // be checked through its visibility.
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->isVisible(), !hideClose);
        EXPECT_EQ(dynamic_cast<StyledButton*>(close)->title(), QString::fromStdString(R::string::common::done()));
        navigation->dismiss(true);
        ASSERT_TRUE(screen.settle());
    }
}

TEST_F(ZNTAlertViewControllerTest, EachAppearanceRunsOnShow_AndAScreenPushedAboveShowsNoBackTitle) {
    auto navigation = present(true, false);
    // The show callback counts appearances, not presentations. Coming back from the pushed screen
    // makes the container appear again, and the count reaches 2.
    EXPECT_EQ(shows, 1);
    ZNTAlertViewController* alert = container();
    ASSERT_NE(alert->navigationItem().backBarButtonItem(), nullptr);
    EXPECT_EQ(alert->navigationItem().backBarButtonItem()->title(), "");

    // A screen pushed above that shows its bar gets the app's: the brand gradient, white tint.
    auto above = std::make_shared<ContentScreen>();
    navigation->pushViewController(above, true);
    // The container keeps the bar hidden, so the pushed screen's bar has to be switched on
    // explicitly. After the pop the container hides it again without help.
    navigation->setNavigationBarHidden(false, false);
    ASSERT_NE(std::dynamic_pointer_cast<ZNTNavigationController>(navigation), nullptr);
    EXPECT_FALSE(navigation->navigationBar()->backgroundImage().isNull());
    EXPECT_EQ(navigation->navigationBar()->tintColor(), ResourceLookup::color(R::color::content_White()).value());
    navigation->popViewController(true);
    // The pop is animated, so the second appearance is awaited before the count is read.
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return alert->isAppeared(); }));

    EXPECT_EQ(shows, 2);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    // Being covered by a pushed screen and uncovered again is not a dismissal, so nothing is
    // reported.
    EXPECT_TRUE(dismissals.empty());
    navigation->dismiss(true);
    ASSERT_TRUE(screen.settle());
}

TEST_F(ZNTAlertViewControllerTest, TheCardFollowsItsContentsSize) {
    auto navigation = present(false, true);
    QWidget* card = container()->scrollView();
    const int before = card->height();

    // Raising the label's minimum from 120 to 300 adds 180, the growth that the card is expected
    // to reach below.
    content->view()->findChild<QLabel*>()->setMinimumHeight(300);
    // Changing a minimum size posts a layout request. It is sent here at once, and the loop below
    // runs further events until the new height has reached the card.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    EXPECT_TRUE(testsupport::processEventsUntil([&] { return card->height() >= before + 180; })) << card->height();
    // The card must grow in both directions: adding height at the bottom alone would move its
    // centre down.
    EXPECT_NEAR(card->geometry().center().y(), container()->view()->rect().center().y(), 1);
    navigation->dismiss(true);
    ASSERT_TRUE(screen.settle());
}

TEST_F(ZNTAlertViewControllerTest, WithoutContent_ShowsAnEmptyCardThatStillCloses) {
    // Built directly instead of through presentAlert, so there is no child and no callback, and
    // the navigation controller and its presentation style are set by hand. The background tap
    // closes it because the first argument is true.
    auto alert = std::make_shared<ZNTAlertViewController>(true, false);
    auto navigation = std::make_shared<platform::ui::NavigationController>(alert);
    navigation->setModalPresentationStyle(platform::ui::ModalPresentationStyle::overFullScreen);
    screen.root->present(navigation, true);
    ASSERT_TRUE(screen.settle());

    EXPECT_TRUE(alert->contentView()->children().isEmpty());
    // The card keeps some height even with nothing in it, so there is still something to see.
    EXPECT_GT(alert->scrollView()->height(), 0);
    QTest::mouseClick(alert->backgroundView(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(screen.settle());
    EXPECT_EQ(screen.presentedCount(), 0U);
}

}  // namespace
}  // namespace quorva
