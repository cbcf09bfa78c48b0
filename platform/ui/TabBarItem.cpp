/*
 * Stores one tab's content and emits changed after the new value is in place, so listeners can
 * read it through the getters. The signal also comes when the value stays the same.
 */
#include "platform/ui/TabBarItem.h"

namespace platform::ui {

void TabBarItem::setTitle(std::optional<std::string> title) {
    m_title = std::move(title);
    emit changed();
}

void TabBarItem::setImage(QIcon image) {
    m_image = std::move(image);
    emit changed();
}

void TabBarItem::setSelectedImage(QIcon image) {
    m_selectedImage = std::move(image);
    emit changed();
}

void TabBarItem::setBadgeValue(std::optional<std::string> badge) {
    m_badgeValue = std::move(badge);
    emit changed();
}

void TabBarItem::setAccessibilityIdentifier(std::string identifier) {
    m_accessibilityIdentifier = std::move(identifier);
    emit changed();
}

}  // namespace platform::ui
