#pragma once

#include "platform/concurrency/ManualQueue.h"

#include <QtCore/QString>
#include <QtGui/QImage>

#include <initializer_list>
#include <memory>
#include <string_view>

class QLabel;
class QWidget;

namespace platform::ui {
class ViewController;
class Window;
}  // namespace platform::ui

namespace quorva {
class ZNTAlertView;
}

namespace quorva::gallery {

// Small builders shared by the gallery entries.
QString qs(std::string_view text);
QLabel* imageLabel(const QImage& image);
// The widgets side by side, vertically centred, pushed to the left.
QWidget* row(std::initializer_list<QWidget*> widgets, int spacing = 12);
QWidget* fixed(QWidget* widget, int width, int height);
// A queue whose timers never fire: the gallery draws still pictures.
std::shared_ptr<platform::ManualQueue> stillQueue();
// A plain screen for the overlays to cover.
QWidget* sampleScreen(QWidget* parent);
// A tab's root in the pictures of the tab bar: its title over a line of content.
std::shared_ptr<platform::ui::ViewController> sampleTabRoot(const QString& title);
// A window of the given size showing the plain screen as its root screen, to present from;
// animations are switched off so that presentations land at once.
platform::ui::Window* sampleWindow(int width, int height);
// A window over the plain screen with the pop-in shown by the alert manager, at once.
platform::ui::Window* popInWindow(ZNTAlertView* popIn);

}  // namespace quorva::gallery
