/*
 * Keeps accessibility identifiers in Qt object names, converting from and to UTF-8; a null object
 * is skipped on writing and reads as empty.
 */
#include "platform/ui/AccessibilityIdentifier.h"

namespace platform::ui {

void setAccessibilityIdentifier(QObject* object, std::string_view identifier) {
    if (object == nullptr) return;
    object->setObjectName(QString::fromUtf8(identifier.data(), static_cast<qsizetype>(identifier.size())));
}

std::string accessibilityIdentifier(const QObject* object) {
    return object == nullptr ? std::string() : object->objectName().toStdString();
}

}  // namespace platform::ui
