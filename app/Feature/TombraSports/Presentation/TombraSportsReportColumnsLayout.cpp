/*
 * Lays out up to three items side by side in a report row. columns() is the single source of the
 * widths: heightForWidth() measures wrapped text against them and setGeometry() places the items
 * in them, so the measured and the shown widths agree. Rows of equal width and equal rank minimum
 * line up for the same reason. The layout owns its items, kept without gaps at the front of
 * m_items.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsReportColumnsLayout.h"

#include <algorithm>
#include <cmath>

namespace quorva {

TombraSportsReportColumnsLayout::TombraSportsReportColumnsLayout(QWidget* parent, int minimumHeight)
    : QLayout(parent), m_minimumHeight(minimumHeight) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

// takeAt(0) moves the rest down each time, so the loop ends when the layout is empty. The items
// are deleted here because the base destructor can no longer reach this class's takeAt().
TombraSportsReportColumnsLayout::~TombraSportsReportColumnsLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

std::array<QRect, 3> TombraSportsReportColumnsLayout::columns(int width, int height, int rankMinimumWidth) {
    // For a width of 320 the rank takes 77 and ends at 91, winners end at 14 + 77 + 128 = 219, and
    // the amount gets 101. With a rank minimum of 100 the rank ends at 114 and winners shrink to
    // 105, while the amount is unmoved.
    const int rankEnd = kLeading + std::max(static_cast<int>(std::lround(width * kRankShare)), rankMinimumWidth);
    const int winnersEnd = std::max(kLeading + static_cast<int>(std::lround(width * kRankShare)) +
                                        static_cast<int>(std::lround(width * kWinnersShare)),
                                    rankEnd);
    // Keeps the last column from a negative width when the row is narrower than the first two.
    const int end = std::max(width, winnersEnd);
    return {QRect(kLeading, 0, rankEnd - kLeading, height), QRect(rankEnd, 0, winnersEnd - rankEnd, height),
            QRect(winnersEnd, 0, end - winnersEnd, height)};
}

void TombraSportsReportColumnsLayout::addItem(QLayoutItem* item) {
    if (m_count < static_cast<int>(m_items.size())) {
        if (m_count > 0 && item->widget()) item->widget()->setContentsMargins(kTextGap, 0, 0, 0);
        m_items[static_cast<std::size_t>(m_count++)] = item;
        return;
    }
    // A row has three columns; a fourth item has no place.
    delete item;
}

int TombraSportsReportColumnsLayout::count() const { return m_count; }

QLayoutItem* TombraSportsReportColumnsLayout::itemAt(int index) const {
    return index >= 0 && index < m_count ? m_items[static_cast<std::size_t>(index)] : nullptr;
}

// The caller owns the returned item. Later items shift down one place, and with it one column.
QLayoutItem* TombraSportsReportColumnsLayout::takeAt(int index) {
    if (index < 0 || index >= m_count) return nullptr;
    QLayoutItem* taken = m_items[static_cast<std::size_t>(index)];
    for (int i = index; i + 1 < m_count; ++i) m_items[static_cast<std::size_t>(i)] = m_items[static_cast<std::size_t>(i + 1)];
    m_items[static_cast<std::size_t>(--m_count)] = nullptr;
    return taken;
}

void TombraSportsReportColumnsLayout::setRankMinimumWidth(int width) {
    if (width == m_rankMinimumWidth) return;
    m_rankMinimumWidth = width;
    invalidate();
}

int TombraSportsReportColumnsLayout::heightForWidth(int width) const {
    // Only the widths matter here, hence the height of 0.
    const auto rects = columns(width, 0, m_rankMinimumWidth);
    int height = m_minimumHeight;
    for (int i = 0; i < m_count; ++i) {
        const QLayoutItem* item = m_items[static_cast<std::size_t>(i)];
        // Hidden widgets count as empty and must not stretch the row.
        if (item->isEmpty()) continue;
        const int columnWidth = rects[static_cast<std::size_t>(i)].width();
        height = std::max(height, item->hasHeightForWidth() ? item->heightForWidth(columnWidth) : item->sizeHint().height());
    }
    return height;
}

QSize TombraSportsReportColumnsLayout::sizeHint() const {
    constexpr int kWidth = 320;
    return {kWidth, heightForWidth(kWidth)};
}

QSize TombraSportsReportColumnsLayout::minimumSize() const { return {kLeading, m_minimumHeight}; }

void TombraSportsReportColumnsLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const auto rects = columns(rect.width(), rect.height(), m_rankMinimumWidth);
    for (int i = 0; i < m_count; ++i) {
        // columns() works from the origin, so each rectangle is moved to where the row really
        // starts.
        m_items[static_cast<std::size_t>(i)]->setGeometry(rects[static_cast<std::size_t>(i)].translated(rect.topLeft()));
    }
}

}  // namespace quorva
