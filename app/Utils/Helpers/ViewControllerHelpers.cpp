/*
 * Helpers that attach screens to navigation bars and containers, and that find what is on display.
 * They keep no state and work on the controllers and widgets passed in, falling back to the key
 * window when no window is given. The search for the topmost screen starts from a window's root
 * and then recurses through navigation stacks, tabs and presented screens.
 */
#include "app/Utils/Helpers/ViewControllerHelpers.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/CounterIconView.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva::ViewControllerHelpers {

void setEmptyBackButtonTitle(platform::ui::ViewController& controller) {
    controller.navigationItem().setBackBarButtonItem(std::make_shared<platform::ui::BarButtonItem>(std::string()));
}

CounterIconView* addFavoriteEventsNavigationItem(platform::ui::ViewController& controller, std::function<void()> action) {
    auto* icon = new CounterIconView;
    // Drawn in the navigation bar's white tint, as the bar's own item images are.
    icon->configure(ResourceLookup::image(R::image::favoriteButton(), QSize(22, 22)),
                    ResourceLookup::color(R::color::content_White()), std::nullopt,
                    ResourceLookup::color(R::color::content_Ternary()), 22, 22, -4, 4, 14);
    icon->setObjectName(QStringLiteral("vod.evidavozide.favoriteEvents.navigationItem"));
    // The icon is both sender and context, so the connection and the captured action end with it.
    // What the action captures must stay valid that long; an empty action makes a tap do nothing.
    QObject::connect(icon, &QAbstractButton::clicked, icon, [action = std::move(action)] {
        if (action) action();
    });
    controller.navigationItem().setRightBarButtonItem(std::make_shared<platform::ui::BarButtonItem>(icon));
    return icon;
}

void addChild(platform::ui::ViewController& parent, const std::shared_ptr<platform::ui::ViewController>& child,
              QWidget& container) {
    // The order matters: the child is registered with its parent before its view is requested and
    // placed, and is told of the move only once the view is in the container.
    parent.addChild(child);
    auto* layout = container.layout();
    // An existing layout is reused with its own margins and contents. A new one has its margins
    // zeroed, since Qt's defaults would leave a gap around the child.
    if (layout == nullptr) {
        layout = new QVBoxLayout(&container);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    layout->addWidget(child->view());
    child->didMove(&parent);
}

platform::ui::ViewController* topMostViewController(platform::ui::Window* window) {
    if (window == nullptr) {
        window = platform::ui::Window::keyWindow();
    }
    if (window == nullptr || !window->rootViewController()) {
        return nullptr;
    }
    return topMostViewController(window->rootViewController().get());
}

platform::ui::ViewController* topMostViewController(platform::ui::ViewController* from) {
    if (from == nullptr) {
        return nullptr;
    }
    if (auto* navigation = dynamic_cast<platform::ui::NavigationController*>(from)) {
        const auto& stack = navigation->viewControllers();
        // An empty stack gives null, not the navigation controller itself.
        return stack.empty() ? nullptr : topMostViewController(stack.back().get());
    }
    // Containers are descended before presentation is looked at. Tabs holding a navigation stack
    // whose last screen presents a sheet thus lead to the sheet.
    if (auto* tabs = dynamic_cast<platform::ui::TabBarController*>(from)) {
        return topMostViewController(tabs->selectedViewController());
    }
    if (const auto presented = from->presentedViewController()) {
        return topMostViewController(presented.get());
    }
    return from;
}

std::optional<InterfaceOrientation> windowInterfaceOrientation(const QWidget& view) {
    const QWidget* window = view.window();
    // QWidget::window() returns the widget itself when no ancestor is a window, so equality means
    // that the view is not embedded. A hidden window counts as none as well.
    if (window == nullptr || window == &view || !window->isVisible()) {
        return std::nullopt;
    }
    // Judged from the window's shape, not from the device's rotation; a square window counts as
    // portrait.
    return window->width() > window->height() ? InterfaceOrientation::landscape : InterfaceOrientation::portrait;
}

}  // namespace quorva::ViewControllerHelpers
