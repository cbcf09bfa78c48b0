#pragma once

#include "app/Utils/PopIn/ZNTAlertViewController.h"

#include "tests/Support/QtEventLoop.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <memory>
#include <string_view>

namespace quorva::testing {

// A shown window with a plain root screen to present pop-ins from; transitions animate briefly.
struct PopInTestScreen {
    PopInTestScreen() {
        window.resize(390, 844);
        window.setRootViewController(root);
        window.makeKeyAndVisible();
    }
    ~PopInTestScreen() { flushDeletes(); }

    // How many screens are presented over the root.
    std::size_t presentedCount() const { return window.presentedViewControllers().size(); }

    // The card container of the pop-in on top, if one is presented.
    ZNTAlertViewController* alertContainer() const {
        const auto presented = window.presentedViewControllers();
        auto* navigation = presented.empty() ? nullptr : dynamic_cast<platform::ui::NavigationController*>(presented.back().get());
        if (navigation == nullptr || navigation->viewControllers().empty()) return nullptr;
        return dynamic_cast<ZNTAlertViewController*>(navigation->viewControllers().front().get());
    }

    template <class T = QWidget>
    T* find(std::string_view identifier) {
        return platform::ui::findByAccessibilityIdentifier<T>(&window, identifier);
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Runs the event loop until every presentation has arrived and what was taken off is gone.
    bool settle() {
        return testsupport::processEventsUntil([this] {
            flushDeletes();
            const auto presented = window.presentedViewControllers();
            const bool arrived = std::all_of(presented.begin(), presented.end(), [](const auto& screen) {
                return screen->appearanceState() == platform::ui::AppearanceState::appeared;
            });
            return arrived && window.findChildren<QWidget*>(QStringLiteral("window.presentation")).size() ==
                                  static_cast<qsizetype>(presented.size());
        });
    }

    // First: the application exists before any widget.
    const bool fontsReady = (ZNTDesignSystem::testing::ensureFonts(), true);
    testsupport::ShortAnimations animations;
    platform::ui::Window window;
    std::shared_ptr<platform::ui::ViewController> root = std::make_shared<platform::ui::ViewController>();
};

}  // namespace quorva::testing
