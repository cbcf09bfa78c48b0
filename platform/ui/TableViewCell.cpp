/*
 * Wraps the content of cells and of section headers and footers in a layout without margins or
 * spacing, so the content's size hint is the widget's own, and tints selected cells.
 */
#include "platform/ui/TableViewCell.h"

#include <QtGui/QPainter>
#include <QtWidgets/QVBoxLayout>

namespace platform::ui {

TableViewCell::TableViewCell(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_contentView = new QWidget(this);
    layout->addWidget(m_contentView);
}

void TableViewCell::setSelected(bool selected, bool /*animated*/) {
    m_selected = selected;
    update();
}

void TableViewCell::paintEvent(QPaintEvent* /*event*/) {
    // Child widgets paint over the cell's own painting, so an opaque content view hides the tint.
    if (!m_selected || m_selectionStyle == TableViewCellSelectionStyle::none) return;
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 25));
}

TableViewHeaderFooterView::TableViewHeaderFooterView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_contentView = new QWidget(this);
    layout->addWidget(m_contentView);
}

}  // namespace platform::ui
