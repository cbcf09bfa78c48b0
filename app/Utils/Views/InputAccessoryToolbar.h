/*
 * Declares the toolbar and the interface through which it reaches the edited field and reports a
 * cancel.
 */
#pragma once

#include <QtWidgets/QToolBar>

class QLineEdit;

namespace quorva {

class InputAccessoryToolbarDelegate {
public:
    virtual ~InputAccessoryToolbarDelegate() = default;
    // May return null; the toolbar then skips clearing the focus.
    virtual QLineEdit* textField() const = 0;
    virtual bool isCancelTouched() const = 0;
    virtual void setCancelTouched(bool touched) = 0;
};

// The Cancel / Done bar over a picker's keyboard.
class InputAccessoryToolbar : public QToolBar {
public:
    explicit InputAccessoryToolbar(QWidget* parent = nullptr);

    // Not owned: it must outlive its use here or be reset to null, which turns both actions into
    // no-ops.
    InputAccessoryToolbarDelegate* inputAccessoryToolbarDelegate = nullptr;

    void onCancelTouched();
    void onDoneTouched();
    QAction* cancelItem() const { return m_cancel; }
    QAction* doneItem() const { return m_done; }

private:
    void setupView();

    QAction* m_cancel = nullptr;
    QAction* m_done = nullptr;
};

}  // namespace quorva
