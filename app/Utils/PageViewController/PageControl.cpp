/*
 * Draws a centred row of dots and turns a mouse release into a step of one page. The setters and
 * tap keep the current page within the page count and ask for a repaint, but only tap reports
 * through onValueChanged, so setting a page from code cannot loop back.
 */
#include "app/Utils/PageViewController/PageControl.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>

namespace quorva {
namespace {
constexpr int kDot = 8;
constexpr int kGap = 8;
}  // namespace

PageControl::PageControl(QWidget* parent) : QWidget(parent) { setObjectName("pageControl"); }

void PageControl::setNumberOfPages(int pages) {
    m_numberOfPages = std::max(0, pages);
    // The inner max keeps the upper bound from falling to -1 with no pages. Going from 5 pages to
    // 3 while on page 4 moves to page 2.
    m_currentPage = std::clamp(m_currentPage, 0, std::max(0, m_numberOfPages - 1));
    update();
}

void PageControl::setCurrentPage(int page) {
    m_currentPage = std::clamp(page, 0, std::max(0, m_numberOfPages - 1));
    update();
}

void PageControl::tap(bool towardsEnd) {
    const int next = std::clamp(m_currentPage + (towardsEnd ? 1 : -1), 0, std::max(0, m_numberOfPages - 1));
    // At either end the clamp gives the same page, and nothing is reported.
    if (next == m_currentPage) {
        return;
    }
    m_currentPage = next;
    update();
    if (onValueChanged) {
        onValueChanged(*this);
    }
}

void PageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Three dots take 3 * 8 + 2 * 8 = 40; in a width of 100 they start at 30, 46 and 62.
    const int total = m_numberOfPages * kDot + std::max(0, m_numberOfPages - 1) * kGap;
    int x = (width() - total) / 2;
    const int y = (height() - kDot) / 2;
    const QColor lit = ResourceLookup::color(R::color::content_White()).value_or(QColor(Qt::white));
    QColor dim = lit;
    dim.setAlphaF(0.4F);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < m_numberOfPages; ++i) {
        painter.setBrush(i == m_currentPage ? lit : dim);
        painter.drawEllipse(QRect(x, y, kDot, kDot));
        x += kDot + kGap;
    }
}

void PageControl::mouseReleaseEvent(QMouseEvent* event) {
    const int total = m_numberOfPages * kDot + std::max(0, m_numberOfPages - 1) * kGap;
    // Must follow the same layout as paintEvent. A release exactly on the centre counts as left.
    const int litCentre = (width() - total) / 2 + m_currentPage * (kDot + kGap) + kDot / 2;
    tap(event->position().x() > litCentre);
}

}  // namespace quorva
