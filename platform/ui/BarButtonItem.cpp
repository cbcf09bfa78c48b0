/*
 * Holds what a bar needs to draw one item and emits changed from each setter here, even when the
 * value is the same, so that whatever draws the item can refresh.
 */
#include "platform/ui/BarButtonItem.h"

namespace platform::ui {

BarButtonItem::BarButtonItem(std::string title, Action action, BarButtonItemStyle style)
    : m_title(std::move(title)), m_style(style), m_action(std::move(action)) {}

BarButtonItem::BarButtonItem(QIcon image, Action action, BarButtonItemStyle style)
    : m_image(std::move(image)), m_style(style), m_action(std::move(action)) {}

BarButtonItem::BarButtonItem(QWidget* customView) : m_customView(customView) {}

// The QPointer is null if the view was already deleted elsewhere, and deleting null does nothing.
BarButtonItem::~BarButtonItem() {
    // The custom view may sit in a bar right now; it goes with its item either way.
    delete m_customView.data();
}

void BarButtonItem::setTitle(std::string title) {
    m_title = std::move(title);
    emit changed();
}

void BarButtonItem::setImage(QIcon image) {
    m_image = std::move(image);
    emit changed();
}

void BarButtonItem::setEnabled(bool enabled) {
    m_enabled = enabled;
    emit changed();
}

void BarButtonItem::setAccessibilityIdentifier(std::string identifier) {
    m_accessibilityIdentifier = std::move(identifier);
    emit changed();
}

// A disabled item or an empty action makes this a no-op.
void BarButtonItem::trigger() {
    if (m_enabled && m_action) m_action();
}

}  // namespace platform::ui
