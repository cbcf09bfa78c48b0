/*
 * Fits a pop-in's content to its full area with a layout without margins; when no content is set,
 * no layout is installed.
 */
#include "app/Utils/PopIn/ZNTBaseAlertView.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva {

ZNTBaseAlertView::ZNTBaseAlertView(QWidget* parent) : ZNTAlertView(parent) {}

void ZNTBaseAlertView::addContentView() {
    if (!m_contentView) {
        return;
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_contentView);
}

}  // namespace quorva
