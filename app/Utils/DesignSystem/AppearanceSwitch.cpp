#include "app/Utils/DesignSystem/AppearanceSwitch.h"

#include "platform/ui/Window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <vector>

namespace quorva {
namespace {

// A handler may delete or create widgets; the walk only visits those still alive.
std::vector<QPointer<QWidget>> liveWidgets() {
    std::vector<QPointer<QWidget>> widgets;
    for (QWidget* widget : QApplication::allWidgets()) {
        widgets.emplace_back(widget);
    }
    return widgets;
}

}  // namespace

void switchAppearance(Appearance appearance) {
    setCurrentAppearance(appearance);
    const auto style = appearance == Appearance::dark ? platform::ui::UserInterfaceStyle::dark
                                                      : platform::ui::UserInterfaceStyle::light;
    for (const QPointer<QWidget>& widget : liveWidgets()) {
        if (auto* window = qobject_cast<platform::ui::Window*>(widget.data())) {
            window->setUserInterfaceStyle(style);
        }
    }
    for (const QPointer<QWidget>& widget : liveWidgets()) {
        if (!widget) {
            continue;
        }
        QEvent change(QEvent::StyleChange);
        QCoreApplication::sendEvent(widget.data(), &change);
        if (widget) {
            widget->update();
        }
    }
}

}  // namespace quorva
