/*
 * Changes the look of the running application in a fixed order: keep the desktop's palette, set
 * the current appearance, replace the application palette, tell the windows, then send each widget
 * a style change. The kept palette is shared state: it is the base of every later palette and the
 * source of the system's look, so it must be read before the first replacement.
 */
#include "app/Utils/DesignSystem/AppearanceSwitch.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"
#include "platform/ui/Window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QPalette>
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

// The palette the desktop gave the application, kept before the first switch replaces it.
const QPalette& desktopPalette() {
    // Initialised by the first call only; later calls return that copy whatever the application's
    // palette has become.
    static const QPalette palette = QApplication::palette();
    return palette;
}

// Light keeps the desktop's palette; dark takes the named dark colours for what widgets
// without colours of their own draw.
void applyApplicationPalette(Appearance appearance) {
    // Starting from the kept palette rather than the current one lets a switch back to light undo
    // the dark colours.
    QPalette palette = desktopPalette();
    if (appearance == Appearance::dark) {
        const QColor background = ResourceLookup::color(R::color::background_Primary(), appearance).value_or(QColor(20, 24, 38));
        const QColor text = ResourceLookup::color(R::color::content_Primary_ZNT(), appearance).value_or(QColor(Qt::white));
        for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase}) {
            palette.setColor(role, background);
        }
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, text);
    }
    // Skipped when nothing differs, since setting a palette makes Qt notify the widgets.
    if (QApplication::palette() != palette) QApplication::setPalette(palette);
}

}  // namespace

Appearance systemAppearance() {
    const QPalette& palette = desktopPalette();
    // Lightness runs from 0 to 255: a window of 240 with text of 0 is light, 30 with 220 is dark,
    // and equal values count as light.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness() ? Appearance::dark
                                                                                                      : Appearance::light;
}

void switchAppearance(Appearance appearance) {
    // Called for its effect: it captures the desktop's palette before the line that replaces it.
    desktopPalette();
    setCurrentAppearance(appearance);
    applyApplicationPalette(appearance);
    const auto style = appearance == Appearance::dark ? platform::ui::UserInterfaceStyle::dark
                                                      : platform::ui::UserInterfaceStyle::light;
    for (const QPointer<QWidget>& widget : liveWidgets()) {
        // The cast gives null for a widget deleted meanwhile as well as for one that is not a
        // Window.
        if (auto* window = qobject_cast<platform::ui::Window*>(widget.data())) {
            window->setUserInterfaceStyle(style);
        }
    }
    // Listed again because the windows' handlers may have created or deleted widgets in the first
    // walk.
    for (const QPointer<QWidget>& widget : liveWidgets()) {
        if (!widget) {
            continue;
        }
        QEvent change(QEvent::StyleChange);
        QCoreApplication::sendEvent(widget.data(), &change);
        // Checked a second time, as the handler of the event may have deleted its own widget.
        if (widget) {
            widget->update();
        }
    }
}

}  // namespace quorva
