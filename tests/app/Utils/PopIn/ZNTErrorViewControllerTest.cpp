/*
 * Checks an error pop-in with a title, a body and one or two buttons, shown through showErrorAlert
 * inside the alert container. The actions log their name together with whether the pop-in was
 * still presented, which makes the order of action and dismissal readable from a single string.
 * The first two tests tap the buttons of a presented alert and let the transitions settle. The
 * last two build the controller directly, to see what it does without a container and how often it
 * configures itself.
 */
#include "app/Utils/PopIn/ZNTErrorViewController.h"

#include "tests/app/Utils/PopIn/PopInTestScreen.h"

#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/Buttons/SecondaryButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "tests/app/Utils/Components/PixelChecks.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorva {
namespace {

constexpr const char* kPrimary = "errorAlert.primaryButton";
constexpr const char* kSecondary = "errorAlert.secondaryButton";

class ZNTErrorViewControllerTest : public ::testing::Test {
protected:
    // An action that notes its name and whether the pop-in was still on screen.
    ZNTErrorViewController::Closure action(std::string name) {
        // The name is captured by value because the closure runs long after action() has returned.
        // Any count other than one is logged as "after leaving", and that includes an alert that
        // was never presented.
        return [this, name] { ran.push_back(name + (screen.presentedCount() == 1 ? " while shown" : " after leaving")); };
    }
    // With true the tapped button's action waits until the dismissal is over; with false it runs
    // first, while the alert is still up.
    void showQuestion(bool executeActionAfterDismiss) {
        showErrorAlert(*screen.root, "Supprimer les favoris", "Voulez-vous supprimer tous vos favoris ?", "Oui",
                       action("yes"), QString("Non"), action("no"), executeActionAfterDismiss);
    }

    testing::PopInTestScreen screen;
    std::vector<std::string> ran;
};

TEST_F(ZNTErrorViewControllerTest, ATapRunsItsOwnActionBeforeOrAfterTheDismissalAsAsked) {
    struct Case {
        const char* button;
        bool afterDismiss;
        std::string expected;
    };
    // Both buttons follow the same flag. The answer "yes" or "no" shows whose action ran, and the
    // rest of the string shows when.
    const Case cases[] = {
        {kPrimary, false, "yes while shown"},
        {kPrimary, true, "yes after leaving"},
        {kSecondary, false, "no while shown"},
        {kSecondary, true, "no after leaving"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.afterDismiss ? " after" : " before"));
        ran.clear();
        showQuestion(c.afterDismiss);
        ASSERT_TRUE(screen.settle());
        ASSERT_EQ(screen.presentedCount(), 1U);

        QTest::mouseClick(screen.find(c.button), Qt::LeftButton);
        // An action that waits for the dismissal has not necessarily run when the click returns,
        // so the log is read after settling.
        ASSERT_TRUE(screen.settle());

        // Comparing the whole vector also proves that the action ran once and that the other
        // button's action did not run.
        EXPECT_EQ(ran, std::vector<std::string>{c.expected});
        EXPECT_EQ(screen.presentedCount(), 0U);
    }
}

TEST_F(ZNTErrorViewControllerTest, ShowsItsTexts_AndOnlyItsButtonsCloseIt) {
    // Passes an action without a title for the second button. If that action ever ran, "never"
    // would turn up in the log that the end of the test compares.
    showErrorAlert(*screen.root, "Erreur réseau", "Vérifiez votre connexion.", "Fermer", action("close"), std::nullopt,
                   action("never"));
    ASSERT_TRUE(screen.settle());

    EXPECT_EQ(dynamic_cast<ZNTLabel*>(screen.find("errorAlert.title"))->text(), QString("Erreur réseau"));
    // Drawn on the window once the fade has ended: the card and its title, not the screen behind.
    ASSERT_TRUE(testsupport::animationsAtRest());
    const QImage painted = test::onScreen(screen.window);
    QWidget* title = screen.find("errorAlert.title");
    QWidget* card = screen.alertContainer()->contentView();
    // Four pixels inside the right edge at half the height, mapped to the window because the
    // painted image uses window coordinates.
    const QPoint cardCorner = card->mapTo(&screen.window, QPoint(card->width() - 4, card->height() / 2));
    EXPECT_TRUE(test::near(painted.pixelColor(cardCorner), *ResourceLookup::color(R::color::background_Primary())))
        << painted.pixelColor(cardCorner).name().toStdString();
    // The expected colour comes from the label's own text style, and the search is limited to the
    // title's rectangle so that other text cannot satisfy it.
    EXPECT_TRUE(test::shows(painted.copy(QRect(title->mapTo(&screen.window, QPoint(0, 0)), title->size())),
                            *ResourceLookup::fontAndColor(*dynamic_cast<ZNTLabel*>(title)->textStyle()).second));
    EXPECT_EQ(dynamic_cast<ZNTLabel*>(screen.find("errorAlert.body"))->text(), QString("Vérifiez votre connexion."));
    auto* primary = dynamic_cast<PrimaryButton*>(screen.find(kPrimary));
    auto* secondary = dynamic_cast<SecondaryButton*>(screen.find(kSecondary));
    ASSERT_NE(primary, nullptr);
    ASSERT_NE(secondary, nullptr);
    // The button shows its title in upper case, although "Fermer" was passed in.
    EXPECT_EQ(primary->title(), QString("FERMER"));
    // Without a secondary title the second button is hidden and its action dropped.
    EXPECT_FALSE(secondary->isVisible());
    auto* alert = dynamic_cast<ZNTErrorViewController*>(screen.alertContainer()->child.get());
    ASSERT_NE(alert, nullptr);
    EXPECT_FALSE(alert->secondaryActionClosure);
    // The container's close button never shows and the background does not close it.
    EXPECT_FALSE(screen.find("vod.evidavozide.alertView.close")->isVisible());
    // Settling after the tap gives a dismissal time to finish, so a count of one means that none
    // was started.
    QTest::mouseClick(screen.find("alertView.background"), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(screen.settle());
    EXPECT_EQ(screen.presentedCount(), 1U);

    QTest::mouseClick(primary, Qt::LeftButton);
    ASSERT_TRUE(screen.settle());
    EXPECT_EQ(ran, std::vector<std::string>{"close while shown"});
    EXPECT_EQ(screen.presentedCount(), 0U);
}

TEST_F(ZNTErrorViewControllerTest, OutsideTheContainer_TheTappedButtonStaysOffAndNothingIsDismissed) {
    for (const bool afterDismiss : {false, true}) {
        SCOPED_TRACE(afterDismiss ? "action after dismissal" : "action first");
        ran.clear();
        auto alert = ZNTErrorViewController::instantiate();
        alert->executeActionAfterDismiss = afterDismiss;
        alert->primaryActionClosure = action("yes");
        alert->view()->resize(300, 300);
        alert->view()->show();

        // The first tap switches the button's interaction off and the second must be ignored. With
        // no container to dismiss, nothing switches it on again.
        QTest::mouseClick(alert->primaryButton(), Qt::LeftButton);
        QTest::mouseClick(alert->primaryButton(), Qt::LeftButton);

        // The action runs once when it comes first, and never when it waits for a dismissal
        // that cannot happen; the button ignores every later tap.
        EXPECT_EQ(ran, afterDismiss ? std::vector<std::string>{} : std::vector<std::string>{"yes after leaving"});
        EXPECT_FALSE(alert->primaryButton()->isUserInteractionEnabled());
        // Interaction and the enabled state are separate: the button stops reacting but is not
        // drawn as disabled. The other button is left untouched.
        EXPECT_TRUE(alert->primaryButton()->isEnabled()) << "keeps its look";
        EXPECT_TRUE(alert->secondaryButton()->isUserInteractionEnabled());
    }
}

TEST_F(ZNTErrorViewControllerTest, ConfiguresOnceAtTheFirstLoad) {
    auto alert = ZNTErrorViewController::instantiate();
    int configured = 0;
    // Must be set before the view is first loaded, as that is when it runs. It is cleared after
    // use, so the second load request finds nothing to run and whatever the closure captured is
    // released.
    alert->configureClosure = [&] { ++configured; };
    alert->loadViewIfNeeded();
    alert->loadViewIfNeeded();
    EXPECT_EQ(configured, 1);
    EXPECT_FALSE(alert->configureClosure);
}

}  // namespace
}  // namespace quorva
