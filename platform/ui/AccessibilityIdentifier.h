#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <string>
#include <string_view>

namespace platform::ui {

// Accessibility identifiers are object names, so tests and automation find widgets
// with QObject::findChild.
void setAccessibilityIdentifier(QObject* object, std::string_view identifier);
std::string accessibilityIdentifier(const QObject* object);

// The first descendant of `root` (or `root` itself) carrying the identifier.
template <class T = QObject>
T* findByAccessibilityIdentifier(QObject* root, std::string_view identifier) {
    if (root == nullptr) return nullptr;
    const QString name = QString::fromUtf8(identifier.data(), static_cast<qsizetype>(identifier.size()));
    if (root->objectName() == name) {
        if (auto* match = qobject_cast<T*>(root)) return match;
    }
    return root->findChild<T*>(name);
}

}  // namespace platform::ui
