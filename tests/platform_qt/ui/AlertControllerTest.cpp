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
        log.clear();
    }

    std::shared_ptr<AlertController> makeAlert() {
        auto alert = std::make_shared<AlertController>("Mise à jour", "Une nouvelle version est disponible.");
        for (const auto& [title, style] : std::vector<std::pair<std::string, AlertActionStyle>>{
                 {"Plus tard", AlertActionStyle::cancel},
                 {"Mettre à jour", AlertActionStyle::standard},
                 {"Supprimer", AlertActionStyle::destructive}}) {
            alert->addAction({title, style, [this](const AlertAction& action) {
                                  handled.push_back(action.title);
                                  presentedWhenHandled = window.presentedViewControllers().size();
                              },
                              true, std::string()});
        }
        return alert;
    }

    std::vector<std::string> log;
    std::vector<std::string> handled;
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
        auto alert = makeAlert();
        root->present(alert, true);
        auto* button =
            findByAccessibilityIdentifier<QPushButton>(&window, "alert.action." + std::to_string(index));
        ASSERT_NE(button, nullptr);
        button->click();
        EXPECT_EQ(handled, (std::vector<std::string>{alert->actions()[static_cast<std::size_t>(index)].title}));
        EXPECT_EQ(presentedWhenHandled, 0U);
        EXPECT_EQ(root->presentedViewController(), nullptr);
        // A late second tap on the dead alert does nothing.
        alert->invokeAction(static_cast<std::size_t>(index));
        EXPECT_EQ(handled.size(), 1U);
    }
}

TEST_F(AlertControllerTest, DisabledAction_DoesNothing) {
    auto alert = std::make_shared<AlertController>(std::nullopt, "Message");
    bool ran = false;
    alert->addAction({"OK", AlertActionStyle::standard, [&](const AlertAction&) { ran = true; }, false, "alert.ok"});
    root->present(alert, false);
    EXPECT_EQ(findByAccessibilityIdentifier<QLabel>(&window, "alert.title"), nullptr);
    auto* button = findByAccessibilityIdentifier<QPushButton>(&window, "alert.ok");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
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
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "width " << label->width();
        root->dismiss(false);
        QCoreApplication::processEvents();
    }
}

}  // namespace
}  // namespace platform::ui
