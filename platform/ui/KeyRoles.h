#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <functional>

class QAbstractButton;
class QWidget;

namespace platform::ui {

// What the keys do while a pop-in or a sheet is up: Escape closes it by its own way to close
// (its cancel, close or "Fermer" button, or the action of a tap around it), Return presses its
// default button. A pop-in that must be answered gives no way to close: Escape does nothing
// while it is up, and reaches nothing beneath it either. The window reads the roles of the
// highest pop-in or sheet shown (the innermost roles first) when the keys come.
class KeyRoles final : public QObject {
    Q_OBJECT
public:
    // The roles of `scope`, made on first use; they live as long as the scope.
    static KeyRoles& of(QWidget& scope);
    static KeyRoles* find(const QWidget& scope);

    void setEscapeButton(QAbstractButton* button);
    void setEscapeAction(std::function<void()> action);
    void setDefaultButton(QAbstractButton* button);

    QWidget* scope() const;
    // Runs the way to close; false when there is none to run (hidden, disabled, none given).
    bool escape();
    // Presses the default button; false when there is none to press.
    bool pressDefault();

private:
    explicit KeyRoles(QWidget& scope);

    QPointer<QAbstractButton> m_escapeButton;
    std::function<void()> m_escapeAction;
    QPointer<QAbstractButton> m_defaultButton;
};

}  // namespace platform::ui
