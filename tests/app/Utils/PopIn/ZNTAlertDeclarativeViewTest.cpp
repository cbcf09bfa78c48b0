/*
 * Checks an alert card that a host shows and hides through a shared boolean subject. make() builds
 * the view on a hand-run queue, so a value sent to the subject has no effect on the widgets until
 * update() drains that queue; the tests look at the view on both sides of that step. In the other
 * direction, a tap on a button writes false to the subject and then runs the button's action,
 * which logs the value it finds. Every card is looked up by accessibility identifier.
 */
#include "app/Utils/PopIn/ZNTAlertDeclarativeView.h"

#include "tests/designsystem/DesignSystemTestSupport.h"

#include "app/Utils/Buttons/DeclarativeButton.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/Animations.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quorva {
namespace {

using Config = ZNTAlertDeclarativeView::ButtonConfig;

class ZNTAlertDeclarativeViewTest : public ::testing::Test {
protected:
    ZNTAlertDeclarativeViewTest() {
        ZNTDesignSystem::testing::ensureFonts();
        // update() runs the queue and the pending deletions but waits for no time to pass, so the
        // card has to appear and leave without an animation.
        platform::ui::Animations::setEnabled(false);
    }
    // Each call replaces isShown with a new subject, so the fixture's sends reach the latest view
    // and not an earlier one. The primary action logs the boolean as a digit: "primary, shown=0"
    // means the alert was already told to hide.
    std::unique_ptr<ZNTAlertDeclarativeView> make(std::optional<Config> secondary, bool initiallyShown = false,
                                                  ZNTAlertDeclarativeView::Idiom idiom = ZNTAlertDeclarativeView::Idiom::phone,
                                                  int width = 390) {
        isShown = std::make_shared<platform::CurrentValueSubject<bool>>(initiallyShown);
        auto view = std::make_unique<ZNTAlertDeclarativeView>(
            "Mode debug", "Les changements prendront effet au prochain lancement.",
            Config{"Compris", [this] { ran.push_back("primary, shown=" + std::to_string(isShown->value())); }},
            std::move(secondary), isShown, queue, idiom);
        view->resize(width, 700);
        view->show();
        return view;
    }
    // What the host's next updates do.
    void update() {
        // The queue goes first because its work may release widgets with deleteLater(); the
        // deferred deletions that follow then remove them within the same update.
        queue->runUntilIdle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <class T = QWidget>
    static T* find(QWidget& root, const char* identifier) {
        return platform::ui::findByAccessibilityIdentifier<T>(&root, identifier);
    }

    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<platform::CurrentValueSubject<bool>> isShown;
    std::vector<std::string> ran;
};

TEST_F(ZNTAlertDeclarativeViewTest, TheCardFollowsTheHostsBoolOneUpdateLater) {
    // Even a subject that starts at true gives no content at construction, since its first value
    // also travels through the queue. Starting at false, the first update leaves the view empty.
    for (const bool initiallyShown : {false, true}) {
        SCOPED_TRACE(initiallyShown ? "shown from the start" : "hidden at first");
        auto view = make(std::nullopt, initiallyShown);
        EXPECT_EQ(view->content(), nullptr) << "never there at once";
        EXPECT_TRUE(view->testAttribute(Qt::WA_TransparentForMouseEvents));
        update();
        EXPECT_EQ(view->isShownWithAnimation(), initiallyShown);

        isShown->send(true);
        // Between the send and the update the view keeps its former state: a card that was up
        // stays, and one that was hidden is still missing.
        EXPECT_EQ(view->content() != nullptr, initiallyShown);
        update();
        ASSERT_NE(view->content(), nullptr);
        EXPECT_EQ(view->content()->geometry(), view->rect());
        // While hidden, the view lets mouse events pass to what lies beneath it; once the card is
        // up it must receive them itself.
        EXPECT_FALSE(view->testAttribute(Qt::WA_TransparentForMouseEvents));

        isShown->send(false);
        EXPECT_NE(view->content(), nullptr);
        update();
        EXPECT_EQ(view->content(), nullptr);
        EXPECT_EQ(find(*view, "alertDeclarative.card"), nullptr);
    }
}

TEST_F(ZNTAlertDeclarativeViewTest, ATapHidesTheAlertFirst_ThenRunsTheButtonsAction) {
    struct Case {
        const char* name;
        const char* button;
        std::optional<Config> secondary;
        std::vector<std::string> expected;
    };
    // The lambdas read isShown when they run, so they see the subject that make() creates later in
    // the loop. The last case has an empty action: the tap must still hide the alert and logs
    // nothing.
    const Case cases[] = {
        {"primary", "alertDeclarative.primaryButton", std::nullopt, {"primary, shown=0"}},
        {"secondary with action", "alertDeclarative.secondaryButton",
         Config{"Annuler", [this] { ran.push_back("secondary, shown=" + std::to_string(isShown->value())); }},
         {"secondary, shown=0"}},
        {"secondary without action", "alertDeclarative.secondaryButton", Config{"Annuler", {}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ran.clear();
        auto view = make(c.secondary, true);
        update();
        QTest::mouseClick(find(*view, c.button), Qt::LeftButton);
        EXPECT_EQ(ran, c.expected);
        // The boolean drops during the tap itself, while the card's removal waits for the next
        // update.
        EXPECT_FALSE(isShown->value());
        update();
        EXPECT_EQ(view->content(), nullptr);
    }
}

TEST_F(ZNTAlertDeclarativeViewTest, ButtonLabelsAreUpperCased_TextsKeepTheirCase_SecondaryLeads) {
    for (const bool withSecondary : {false, true}) {
        SCOPED_TRACE(withSecondary ? "two buttons" : "one button");
        auto view = make(withSecondary ? std::optional<Config>(Config{"Annuler", {}}) : std::nullopt, true);
        update();
        EXPECT_EQ(find<QLabel>(*view, "alertDeclarative.title")->text(), QString("Mode debug"));
        EXPECT_EQ(find<QLabel>(*view, "alertDeclarative.message")->text(),
                  QString("Les changements prendront effet au prochain lancement."));
        auto* primary = find<QAbstractButton>(*view, "alertDeclarative.primaryButton");
        ASSERT_NE(primary, nullptr);
        EXPECT_EQ(primary->text(), QString("COMPRIS"));
        auto* secondary = find<QAbstractButton>(*view, "alertDeclarative.secondaryButton");
        ASSERT_EQ(secondary != nullptr, withSecondary);
        if (secondary) {
            EXPECT_EQ(secondary->text(), QString("ANNULER"));
            EXPECT_LT(secondary->geometry().x(), primary->geometry().x());
        } else {
            // Searching the parent by type shows that no second button exists at all, not merely
            // that one is hidden or lacks its identifier.
            EXPECT_EQ(primary->parentWidget()->findChildren<DeclarativeButton*>().size(), 1);
        }
    }
}

TEST_F(ZNTAlertDeclarativeViewTest, CardWidthFollowsTheDevice) {
    struct Case {
        const char* name;
        ZNTAlertDeclarativeView::Idiom idiom;
        int width;
        int cardWidth;
    };
    // On the phone the card leaves 48 of the view's width free: 390 gives 342 and 320 gives 272.
    // On the tablet it is 360 at both widths, so the window size does not matter there.
    const Case cases[] = {
        {"phone", ZNTAlertDeclarativeView::Idiom::phone, 390, 342},
        {"narrow phone", ZNTAlertDeclarativeView::Idiom::phone, 320, 272},
        {"tablet", ZNTAlertDeclarativeView::Idiom::pad, 1024, 360},
        {"tablet, narrow window", ZNTAlertDeclarativeView::Idiom::pad, 500, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = make(std::nullopt, true, c.idiom, c.width);
        update();
        auto* card = find(*view, "alertDeclarative.card");
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->width(), c.cardWidth);
        // Both centres round down alike. At 390 the card spans 24 to 365 and its centre is 194,
        // the same as for the view's 0 to 389.
        EXPECT_EQ(card->geometry().center().x(), view->rect().center().x());
        EXPECT_GT(card->height(), 0);
    }
}

}  // namespace
}  // namespace quorva
