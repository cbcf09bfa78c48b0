#include "app/Utils/Helpers/ViewControllerHelpers.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva::ViewControllerHelpers {

void setEmptyBackButtonTitle(platform::ui::ViewController& controller) {
    controller.navigationItem().setBackBarButtonItem(std::make_shared<platform::ui::BarButtonItem>(std::string()));
}

void addChild(platform::ui::ViewController& parent, const std::shared_ptr<platform::ui::ViewController>& child,
              QWidget& container) {
    parent.addChild(child);
    auto* layout = container.layout();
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
        return stack.empty() ? nullptr : topMostViewController(stack.back().get());
    }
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
    if (window == nullptr || window == &view || !window->isVisible()) {
        return std::nullopt;
    }
    return window->width() > window->height() ? InterfaceOrientation::landscape : InterfaceOrientation::portrait;
}

}  // namespace quorva::ViewControllerHelpers
