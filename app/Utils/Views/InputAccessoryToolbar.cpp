/*
 * Builds a toolbar with Cancel at one end and Done at the other, and ends editing through a
 * delegate. Both actions take the focus from the delegate's field; Cancel also marks the delegate
 * first. Without a delegate neither does anything.
 */
#include "app/Utils/Views/InputAccessoryToolbar.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QLineEdit>

namespace quorva {

InputAccessoryToolbar::InputAccessoryToolbar(QWidget* parent) : QToolBar(parent) { setupView(); }

void InputAccessoryToolbar::setupView() {
    setObjectName("inputAccessoryToolbar");
    setMovable(false);
    const QColor tint = ResourceLookup::color(R::color::content_Primary_ZNT()).value_or(QColor(Qt::blue));
    setStyleSheet(QString("QToolButton { color: %1; font-size: 16px; padding: 6px 12px; }").arg(tint.name()));
    m_cancel = addAction(QString::fromStdString(R::string::common::cancel()));
    m_cancel->setObjectName("inputAccessoryToolbar.cancel");
    connect(m_cancel, &QAction::triggered, this, [this] { onCancelTouched(); });
    // The expanding spacer takes the free width and pushes Done to the far end.
    auto* space = new QWidget(this);
    space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addWidget(space);
    m_done = addAction(QString::fromStdString(R::string::common::done()));
    m_done->setObjectName("inputAccessoryToolbar.done");
    QFont bold = font();
    bold.setBold(true);
    m_done->setFont(bold);
    connect(m_done, &QAction::triggered, this, [this] { onDoneTouched(); });
    adjustSize();
}

void InputAccessoryToolbar::onCancelTouched() {
    if (!inputAccessoryToolbarDelegate) {
        return;
    }
    // Set before the focus is cleared: a line edit can emit editingFinished while losing focus,
    // and its handlers can then already tell a cancel.
    inputAccessoryToolbarDelegate->setCancelTouched(true);
    if (auto* field = inputAccessoryToolbarDelegate->textField()) {
        field->clearFocus();
    }
}

// Leaves the cancel flag as it was; only Cancel writes it here.
void InputAccessoryToolbar::onDoneTouched() {
    if (!inputAccessoryToolbarDelegate) {
        return;
    }
    if (auto* field = inputAccessoryToolbarDelegate->textField()) {
        field->clearFocus();
    }
}

}  // namespace quorva
