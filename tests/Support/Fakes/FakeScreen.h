#pragma once

#include "app/Navigation/AppCoordinator.h"
#include "app/Navigation/AppScreenFactory.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <memory>
#include <string>

namespace quorva::test {

// A plain page for a screen of the app, for tests that drive the navigation without the
// features behind it. Its root is named "fake.<screen name>", e.g. "fake.map".
class FakeScreen final : public platform::ui::ViewController {
public:
    explicit FakeScreen(AppScreen screen) : m_screen(std::move(screen)) { setTitle(m_screen.name()); }

    static std::string identifier(const std::string& screenName) { return "fake." + screenName; }
    const AppScreen& screen() const { return m_screen; }

protected:
    void loadView() override {
        auto* root = new QWidget;
        root->setObjectName(QString::fromStdString(identifier(m_screen.name())));
        setView(root);
    }

private:
    AppScreen m_screen;
};

// Registers a fake page for every screen kind. The splash and the onboarding hand over to home
// once the run loop turns, as the real ones do when they end, so a started coordinator reaches
// its tab bar. A test registers the real screens it looks at after this.
inline void registerFakeScreens(AppScreenFactory& screens, std::weak_ptr<AppCoordinator> coordinator) {
    for (int kind = 0; kind <= static_cast<int>(AppScreen::Kind::childScreen); ++kind) {
        screens.registerBuilder(static_cast<AppScreen::Kind>(kind), [](const AppScreen& screen) {
            return std::shared_ptr<platform::ui::ViewController>(std::make_shared<FakeScreen>(screen));
        });
    }
    const auto handsOverToHome = [coordinator](const AppScreen& screen) {
        auto made = std::make_shared<FakeScreen>(screen);
        QTimer::singleShot(0, made.get(), [coordinator] {
            if (const auto app = coordinator.lock()) app->navigate(AppDestination::Home{});
        });
        return std::shared_ptr<platform::ui::ViewController>(made);
    };
    screens.registerBuilder(AppScreen::Kind::splash, handsOverToHome);
    screens.registerBuilder(AppScreen::Kind::onboarding, handsOverToHome);
}

}  // namespace quorva::test
