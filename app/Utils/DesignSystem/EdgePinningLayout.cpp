/*
 * Lays widgets over one another in a single rectangle, each inset by its own four margins. Items
 * stay in insertion order in one vector, which adding, taking, measuring and placing share. The
 * size queries report the largest item with its margins, and setGeometry hands each item the
 * rectangle less its margins.
 */
#include "app/Utils/DesignSystem/EdgePinningLayout.h"

#include <QtWidgets/QWidget>

#include <algorithm>

namespace quorva {

EdgePinningLayout::EdgePinningLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

EdgePinningLayout::~EdgePinningLayout() {
    // The layout owns the item wrappers, not the widgets: deleting a QWidgetItem leaves its widget
    // to its parent.
    for (const Pinned& pinned : m_items) {
        delete pinned.item;
    }
}

void EdgePinningLayout::addPinnedWidget(QWidget* widget, int leading, int top, int trailing, int bottom) {
    addChildWidget(widget);
    m_items.push_back({new QWidgetItem(widget), leading, top, trailing, bottom});
    invalidate();
}

void EdgePinningLayout::addItem(QLayoutItem* item) { m_items.push_back({item, 0, 0, 0, 0}); }

QLayoutItem* EdgePinningLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? m_items[static_cast<std::size_t>(index)].item : nullptr;
}

QLayoutItem* EdgePinningLayout::takeAt(int index) {
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    QLayoutItem* item = m_items[static_cast<std::size_t>(index)].item;
    // Erased without being deleted, because takeAt passes ownership of the item to the caller.
    m_items.erase(m_items.begin() + index);
    return item;
}

int EdgePinningLayout::count() const { return static_cast<int>(m_items.size()); }

template <class SizeOf>
QSize EdgePinningLayout::largest(SizeOf sizeOf) const {
    QSize result(0, 0);
    for (const Pinned& pinned : m_items) {
        // A hidden widget's item normally counts as empty, so it does not enlarge the hint.
        if (pinned.item->isEmpty()) {
            continue;
        }
        const QSize size = sizeOf(*pinned.item);
        result = result.expandedTo(
            QSize(size.width() + pinned.leading + pinned.trailing, size.height() + pinned.top + pinned.bottom));
    }
    return result;
}

QSize EdgePinningLayout::sizeHint() const {
    return largest([](const QLayoutItem& item) { return item.sizeHint(); });
}

QSize EdgePinningLayout::minimumSize() const {
    return largest([](const QLayoutItem& item) { return item.minimumSize(); });
}

QRect EdgePinningLayout::frameFor(const Pinned& pinned, const QRect& rect) const {
    const bool rightToLeft = parentWidget() && parentWidget()->layoutDirection() == Qt::RightToLeft;
    // In a rectangle 100 wide, leading 10 and trailing 4 span 10 to 96 left to right, and 4 to 90
    // right to left.
    const int left = rightToLeft ? pinned.trailing : pinned.leading;
    const int right = rightToLeft ? pinned.leading : pinned.trailing;
    return rect.adjusted(left, pinned.top, -right, -pinned.bottom);
}

void EdgePinningLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    for (const Pinned& pinned : m_items) {
        pinned.item->setGeometry(frameFor(pinned, rect));
    }
}

}  // namespace quorva
