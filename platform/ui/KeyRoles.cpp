/*
 * Attaches an escape way and a default button to a widget through a direct QObject child, which
 * dies with that widget. of() creates the child when find() sees none, and escape() prefers a
 * pressable button to the action.
 */
#include "platform/ui/KeyRoles.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

namespace platform::ui {

namespace {

// isVisible() is also false when an ancestor is hidden; a button deleted since it was set arrives
// here as null.
bool pressable(const QAbstractButton* button) { return button && button->isVisible() && button->isEnabled(); }

}  // namespace

KeyRoles::KeyRoles(QWidget& scope) : QObject(&scope) { setObjectName(QStringLiteral("platform.keyRoles")); }

KeyRoles& KeyRoles::of(QWidget& scope) {
    if (KeyRoles* found = find(scope)) return *found;
    return *new KeyRoles(scope);
}

KeyRoles* KeyRoles::find(const QWidget& scope) { return scope.findChild<KeyRoles*>(QString(), Qt::FindDirectChildrenOnly); }

void KeyRoles::setEscapeButton(QAbstractButton* button) { m_escapeButton = button; }

void KeyRoles::setEscapeAction(std::function<void()> action) { m_escapeAction = std::move(action); }

void KeyRoles::setDefaultButton(QAbstractButton* button) { m_defaultButton = button; }

QWidget* KeyRoles::scope() const { return static_cast<QWidget*>(parent()); }

bool KeyRoles::escape() {
    // The button's own click, as a mouse gives it: whatever its screen does on a click follows.
    if (pressable(m_escapeButton)) {
        m_escapeButton->click();
        return true;
    }
    if (m_escapeAction) {
        // Runs a copy, since the action may replace the stored one or destroy these roles while it
        // runs.
        const auto action = m_escapeAction;
        action();
        return true;
    }
    return false;
}

bool KeyRoles::pressDefault() {
    if (!pressable(m_defaultButton)) return false;
    m_defaultButton->click();
    return true;
}

}  // namespace platform::ui
