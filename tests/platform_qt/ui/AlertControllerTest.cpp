/*
 * Drives alerts through a live window: the fixture shows a recording root screen, a test presents
 * an AlertController from it, finds the labels and buttons by accessibility identifier and checks
 * what a tap or a resize does to them. Handlers added by makeAlert() write into the fixture's
 * handled and presentedWhenHandled, so a test can tell both which action ran and whether the alert
 * had already left the window by then. The layout tests give the alert's view the window's size
 * and let pending events run before they measure, because sizes read earlier could predate the
 * layout.
 */
#include "tests/platform_qt/ui/UiTestSupport.h"

#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Window.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {
namespace {

class AlertControllerTest : public testing::UiTest {
protected:
    AlertControllerTest() {
        root = std::make_shared<testing::RecordingViewController>("Root", log);
        window.setRootViewController(root);
        window.makeKeyAndVisible();
        // Drops the hooks recorded while the root appeared, so that an empty log later means the
        // alert itself triggered none on the root.
        log.clear();
    }

    // Builds an alert with one action for each of three styles. The actions get no identifier of
    // their own, and the tests find their buttons by position, "alert.action.0" being "Plus tard".
    // The handlers capture the fixture, so they must not run after it is gone.
    std::shared_ptr<AlertController> makeAlert() {
        auto alert = std::make_shared<AlertController>("Mise à jour", "Une nouvelle version est disponible.");
        for (const auto& [title, style] : std::vector<std::pair<std::string, AlertActionStyle>>{
                 {"Plus tard", AlertActionStyle::cancel},
                 {"Mettre à jour", AlertActionStyle::standard},
                 {"Supprimer", AlertActionStyle::destructive}}) {
            alert->addAction({title, style, [this](const AlertAction& action) {
                                  handled.push_back(action.title);
                                  // Taken inside the handler: 0 means the window had already let
                                  // go of the alert when the action ran, 1 would mean it was still
                                  // presented.
                                  presentedWhenHandled = window.presentedViewControllers().size();
                              },
                              true, std::string()});
        }
        return alert;
    }

    // Declared before window and root, so it is destroyed after them and outlives the fixture's
    // root, which records into it.
    std::vector<std::string> log;
    std::vector<std::string> handled;
    // Starts at a count that no alert here produces, so the 0 a test expects can come only from a
    // handler that ran.
    std::size_t presentedWhenHandled = 99;
    Window window;
    std::shared_ptr<testing::RecordingViewController> root;
};

TEST_F(AlertControllerTest, ShowsTitleMessageAndActions_OverPresenter) {
    root->present(makeAlert(), true);
    EXPECT_EQ(findByAccessibilityIdentifier<QLabel>(&window, "alert.title")->text(), "Mise à jour");
    EXPECT_EQ(findByAccessibilityIdentifier<QLabel>(&window, "alert.message")->text(),
              "Une nouvelle version est disponible.");
    for (const char* name : {"alert.action.0", "alert.action.1", "alert.action.2"}) {
        EXPECT_NE(findByAccessibilityIdentifier<QPushButton>(&window, name), nullptr) << name;
    }
    // The screen underneath stays on screen.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(root->isAppeared());
}

TEST_F(AlertControllerTest, TappingAction_DismissesThenRunsItsHandlerOnce) {
    for (int index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        handled.clear();
        // Kept in a local so that the alert outlives its dismissal and can still be asked to
        // invoke an action below.
        auto alert = makeAlert();
        root->present(alert, true);
        auto* button =
            findByAccessibilityIdentifier<QPushButton>(&window, "alert.action." + std::to_string(index));
        ASSERT_NE(button, nullptr);
        button->click();
        // Comparing the whole list checks the title and the number of calls together: for index 1
        // it must be exactly {"Mettre à jour"}, since handled is emptied at the start of the pass.
        EXPECT_EQ(handled, (std::vector<std::string>{alert->actions()[static_cast<std::size_t>(index)].title}));
        EXPECT_EQ(presentedWhenHandled, 0U);
        EXPECT_EQ(root->presentedViewController(), nullptr);
        // A late second tap on the dead alert does nothing.
        alert->invokeAction(static_cast<std::size_t>(index));
        EXPECT_EQ(handled.size(), 1U);
    }
}

TEST_F(AlertControllerTest, DisabledAction_DoesNothing) {
    // Without a title the alert makes no title label at all, rather than an empty one, as the null
    // lookup below expects.
    auto alert = std::make_shared<AlertController>(std::nullopt, "Message");
    bool ran = false;
    alert->addAction({"OK", AlertActionStyle::standard, [&](const AlertAction&) { ran = true; }, false, "alert.ok"});
    root->present(alert, false);
    EXPECT_EQ(findByAccessibilityIdentifier<QLabel>(&window, "alert.title"), nullptr);
    auto* button = findByAccessibilityIdentifier<QPushButton>(&window, "alert.ok");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    // Goes past the button, whose disabled state would already stop a click, to check that the
    // controller itself refuses a disabled action: the handler stays unrun and the alert stays up.
    alert->invokeAction(0);
    EXPECT_FALSE(ran);
    EXPECT_EQ(root->presentedViewController(), alert);
}

// A long message wraps on as many lines as the card's width needs: the card grows to hold them
// rather than cutting the last ones, in an alert and in an action sheet.
TEST_F(AlertControllerTest, LongMessage_ShowsWhole_AtTheCardsWidth) {
    const std::string message =
        "Les notifications de Quorva Sport sont coupées. Pour suivre vos matchs en direct, activez le rappel "
        "« Me prévenir avant l’expiration » dans l’onglet Mes codes, puis revenez ici.";
    for (const auto style : {AlertControllerStyle::alert, AlertControllerStyle::actionSheet}) {
        SCOPED_TRACE(style == AlertControllerStyle::alert ? "alert" : "action sheet");
        window.resize(390, 844);
        auto alert = std::make_shared<AlertController>("Notifications désactivées", message, style);
        alert->addAction({"Aller à Mes codes", AlertActionStyle::standard, {}, true, std::string()});
        alert->addAction({"Plus tard", AlertActionStyle::cancel, {}, true, std::string()});
        root->present(alert, false);
        alert->view()->resize(window.size());
        QCoreApplication::processEvents();
        auto* label = findByAccessibilityIdentifier<QLabel>(&window, "alert.message");
        ASSERT_NE(label, nullptr);
        // heightForWidth gives the height the wrapped text needs at the width the label really
        // got. A smaller label would cut its last lines; a taller one is accepted.
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "width " << label->width();
        // Both passes use the same identifiers, so this alert is dismissed before the next one is
        // presented and looked up.
        root->dismiss(false);
        QCoreApplication::processEvents();
    }
}

// Every action's title shows whole: two short ones side by side, a pair where one would wrap in
// its half stacked at the card's width, and a title too long even for that on as many lines as
// it needs.
TEST_F(AlertControllerTest, ActionTitles_ShowWhole_SideBySideOnlyWhenEachHoldsOnOneLine) {
    struct Case {
        const char* name;
        std::vector<std::string> titles;
        bool sideBySide;
    };
    const std::vector<Case> cases{
        {"two short", {"Oui", "Non"}, true},
        {"one long", {"Voir les points de vente", "Fermer"}, false},
        {"one very long", {"Voir les points de vente les plus proches de chez vous, ouverts ce soir", "Fermer"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window.resize(390, 844);
        auto alert = std::make_shared<AlertController>("Pari non validé", "Ce pari n’est pas encore validé.");
        alert->addAction({c.titles[0], AlertActionStyle::standard, {}, true, "first"});
        alert->addAction({c.titles[1], AlertActionStyle::cancel, {}, true, "second"});
        root->present(alert, false);
        alert->view()->resize(window.size());
        QCoreApplication::processEvents();
        auto* first = findByAccessibilityIdentifier<QPushButton>(&window, "first");
        auto* second = findByAccessibilityIdentifier<QPushButton>(&window, "second");
        ASSERT_TRUE(first && second);
        // Buttons with equal y share a row; different y values mean they are stacked.
        EXPECT_EQ(first->y() == second->y(), c.sideBySide);
        for (QPushButton* button : {first, second}) {
            // Measures the title wrapped in the button's width less 16, so a button 120 wide is
            // measured at 104. The huge height leaves the number of lines unbounded.
            const QRect needed = button->fontMetrics().boundingRect(QRect(0, 0, button->width() - 16, 100000),
                                                                    Qt::TextWordWrap | Qt::AlignCenter, button->text());
            EXPECT_GE(button->height() - 16, needed.height()) << button->text().toStdString();
            // Wrapping breaks between words, so a single word wider than the space still gives a
            // rectangle wider than the button allows; the height check alone would miss it.
            EXPECT_GE(button->width() - 16, needed.width()) << button->text().toStdString();
        }
        root->dismiss(false);
        QCoreApplication::processEvents();
    }
}

}  // namespace
}  // namespace platform::ui
