/*
 * Scrolls a content widget inside a viewport, keeping one offset in step with the scroll bars.
 * Programmatic scrolls, drags, page settling, bar movement and shifts end in applyOffset, which
 * stores the offset, syncs the bars, places the content and then notifies. Animations carry the
 * value m_animationGeneration had when they began; a scroll that takes over raises the counter,
 * and callbacks of the older animation then return without effect. The m_syncing flag separates
 * bar changes made by this code from those made by the user.
 */
#include "platform/ui/ScrollView.h"

#include "platform/ui/Animations.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {
// Movement before a press turns into a drag, so taps still reach the content.
constexpr double kDragThreshold = 6.0;
}  // namespace

ScrollView::ScrollView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // A child of the viewport, so it is clipped to the visible area; scrolling moves this widget
    // rather than repainting it at an offset.
    m_contentView = new QWidget(viewport());
    m_contentView->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The indicators in a mid grey that stands out by 3:1 from white and from a night-blue
    // background alike, so they show in either appearance.
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Button, QColor(0x8A, 0x94, 0xA6));
        bar->setPalette(palette);
    }
    // Dragging the bar's handle is reported to the delegate like a drag of the content, with no
    // settling to follow. It leaves m_dragging false, so isDragging() covers content drags alone.
    connect(verticalScrollBar(), &QScrollBar::sliderPressed, this, [this] {
        if (m_scrollDelegate != nullptr) m_scrollDelegate->scrollViewWillBeginDragging(*this);
    });
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, [this] {
        if (m_scrollDelegate != nullptr) m_scrollDelegate->scrollViewDidEndDragging(*this, false);
    });
}

// The viewport's size, not the widget's: visible scroll bars may take room from it, so the offset
// range and the page size follow what is really seen.
QSizeF ScrollView::boundsSize() const { return QSizeF(viewport()->width(), viewport()->height()); }

// An equal size returns early and emits nothing. The offset is not clamped to the new size here.
void ScrollView::setContentSize(QSizeF size) {
    if (size == m_contentSize) return;
    m_contentSize = size;
    syncScrollBars();
    layoutContent();
    emit contentSizeChanged(m_contentSize);
}

void ScrollView::setContentInset(EdgeInsets inset) {
    if (inset == m_contentInset) return;
    // Content resting at the top stays at the top of the new inset.
    if (m_contentOffset.y() == -m_contentInset.top) m_contentOffset.setY(-inset.top);
    // Compared with the old inset, so this must come before m_contentInset is replaced. With the
    // top inset going from 0 to 44, an offset y of 0 becomes -44, while an offset of 10 stays at
    // 10.
    if (m_contentOffset.x() == -m_contentInset.left) m_contentOffset.setX(-inset.left);
    m_contentInset = inset;
    syncScrollBars();
    layoutContent();
}

QPointF ScrollView::minimumContentOffset() const { return QPointF(-m_contentInset.left, -m_contentInset.top); }

// Never below the minimum, which std::clamp in clamped() requires. With insets of 20 at the top
// and 30 at the bottom and a viewport 400 high, content 1000 high gives 1000 + 30 - 400 = 630;
// content 100 high would give -270, so the minimum of -20 is used and the content cannot be
// scrolled.
QPointF ScrollView::maximumContentOffset() const {
    const QSizeF bounds = boundsSize();
    const QPointF minimum = minimumContentOffset();
    return QPointF(std::max(minimum.x(), m_contentSize.width() + m_contentInset.right - bounds.width()),
                   std::max(minimum.y(), m_contentSize.height() + m_contentInset.bottom - bounds.height()));
}

QPointF ScrollView::clamped(QPointF offset) const {
    const QPointF minimum = minimumContentOffset();
    const QPointF maximum = maximumContentOffset();
    return QPointF(std::clamp(offset.x(), minimum.x(), maximum.x()), std::clamp(offset.y(), minimum.y(), maximum.y()));
}

void ScrollView::setContentOffset(QPointF offset, bool animated) {
    // Raised even for a jump without animation, so a running animation cannot overwrite the new
    // offset on its next frame. The shift belongs to the previous animation and starts again from
    // zero.
    const int generation = ++m_animationGeneration;
    m_animationShift = QPointF();
    if (!animated) {
        applyOffset(offset);
        return;
    }
    const QPointF start = m_contentOffset;
    // Nothing to animate, but the delegate still hears of an end, so a caller waiting for it is
    // not left hanging.
    if (start == offset) {
        if (m_scrollDelegate != nullptr) m_scrollDelegate->scrollViewDidEndScrollingAnimation(*this);
        return;
    }
    // Becomes null when the view is destroyed, so callbacks that run later can tell.
    QPointer<ScrollView> self(this);
    Animations::animate(
        this, Animations::transitionDuration,
        [self, start, offset, generation](double progress) {
            if (self.isNull() || self->m_animationGeneration != generation) return;
            // Computed from the fixed start, not the current offset, so shifts made meanwhile have
            // to be added. From 0 to 100 with a shift of 30, half progress gives 80.
            self->applyOffset(start + (offset - start) * progress + self->m_animationShift);
        },
        QEasingCurve::OutCubic,
        [self, generation](bool) {
            // A superseded animation reports no end.
            if (self.isNull() || self->m_animationGeneration != generation) return;
            if (self->m_scrollDelegate != nullptr) self->m_scrollDelegate->scrollViewDidEndScrollingAnimation(*self);
        });
}

// Takes the offset unclamped; callers that serve user input clamp first. Bars and content are
// updated before the signal and the delegate call, so listeners see the finished layout. An
// unchanged offset notifies nobody.
void ScrollView::applyOffset(QPointF offset) {
    if (offset == m_contentOffset) return;
    m_contentOffset = offset;
    syncScrollBars();
    layoutContent();
    emit contentOffsetChanged(offset);
    if (m_scrollDelegate != nullptr) m_scrollDelegate->scrollViewDidScroll(*this);
}

void ScrollView::shiftContentOffset(QPointF delta) {
    // Recorded as well as applied: the next frame of setContentOffset's animation would otherwise
    // compute its position without the delta and jump back.
    m_animationShift += delta;
    applyOffset(m_contentOffset + delta);
}

void ScrollView::syncScrollBars() {
    // Setting ranges and values makes the bars call scrollContentsBy. Without this flag that would
    // write the rounded bar value back as the offset and stop a running animation.
    m_syncing = true;
    const QSizeF bounds = boundsSize();
    const QPointF minimum = minimumContentOffset();
    const QPointF maximum = maximumContentOffset();
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, static_cast<int>(std::ceil(maximum.y() - minimum.y())));
    vertical->setPageStep(static_cast<int>(bounds.height()));
    vertical->setSingleStep(20);
    // Bars count from zero, so the minimum is subtracted: with a top inset of 20, an offset of -20
    // gives 0. A bar limits its value to its range, while m_contentOffset keeps an offset beyond
    // it.
    vertical->setValue(static_cast<int>(std::lround(m_contentOffset.y() - minimum.y())));
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, static_cast<int>(std::ceil(maximum.x() - minimum.x())));
    horizontal->setPageStep(static_cast<int>(bounds.width()));
    horizontal->setSingleStep(20);
    horizontal->setValue(static_cast<int>(std::lround(m_contentOffset.x() - minimum.x())));
    m_syncing = false;
}

// Reached when the user moves a bar or turns the wheel. The offset is read back from the bar
// values, undoing the subtraction in syncScrollBars, so the deltas are not needed. Raising the
// counter lets the user take over from an animation.
void ScrollView::scrollContentsBy(int /*dx*/, int /*dy*/) {
    if (m_syncing) return;
    const QPointF minimum = minimumContentOffset();
    ++m_animationGeneration;
    applyOffset(QPointF(minimum.x() + horizontalScrollBar()->value(), minimum.y() + verticalScrollBar()->value()));
}

void ScrollView::layoutContent() {
    // The offset is the content point at the viewport's top left, hence the minus sign: an offset
    // y of -20 puts the content's top 20 below the viewport's. Positions are rounded to whole
    // pixels; m_contentOffset keeps its fraction.
    m_contentView->setGeometry(QRect(QPoint(static_cast<int>(std::lround(-m_contentOffset.x())),
                                            static_cast<int>(std::lround(-m_contentOffset.y()))),
                                     m_contentSize.toSize()));
}

void ScrollView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The range and page step depend on the viewport's size. The offset itself is kept.
    syncScrollBars();
    layoutContent();
}

void ScrollView::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    // Content built while hidden had nothing to show; build it for the size now shown.
    syncScrollBars();
    layoutContent();
}

// Hides the bar without stopping scrolling: its range and value are still synced, and
// scrollContentsBy still reads them.
void ScrollView::setShowsVerticalScrollIndicator(bool shows) {
    setVerticalScrollBarPolicy(shows ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void ScrollView::setShowsHorizontalScrollIndicator(bool shows) {
    setHorizontalScrollBarPolicy(shows ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void ScrollView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // This may yet be a tap or a drag; mouseMoveEvent decides. The position and offset are kept so
    // that a drag is measured from the press, not added up move by move.
    m_pressed = true;
    m_pressPosition = event->position();
    m_pressOffset = m_contentOffset;
    event->accept();
}

void ScrollView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressed) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    const QPointF delta = event->position() - m_pressPosition;
    if (!m_scrollEnabled) return;
    // A move of (3, 4) is 5 long and still counts as a tap; (0, 6) starts the drag. Once started,
    // a drag goes on even when the pointer returns near the press.
    if (!m_dragging && std::hypot(delta.x(), delta.y()) < kDragThreshold) return;
    if (!m_dragging) {
        m_dragging = true;
        ++m_animationGeneration;
        if (m_scrollDelegate != nullptr) m_scrollDelegate->scrollViewWillBeginDragging(*this);
    }
    // Subtracted so the content follows the pointer: moving down by 30 lowers the offset by 30.
    QPointF target = m_pressOffset - delta;
    if (m_contentSize.width() <= boundsSize().width() + m_contentInset.left + m_contentInset.right) {
        target.setX(m_contentOffset.x());
    }
    applyOffset(clamped(target));
    event->accept();
}

void ScrollView::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_pressed) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    if (!m_dragging) {
        // From viewport to content coordinates: a tap at y 50 with an offset of 200 is at 250.
        contentTapped(event->position() + m_contentOffset);
        return;
    }
    m_dragging = false;
    if (!m_pagingEnabled) {
        // False tells the delegate that no settling follows, so this is the last call for the
        // drag.
        if (m_scrollDelegate != nullptr) m_scrollDelegate->scrollViewDidEndDragging(*this, false);
        return;
    }
    // Paging settles on the nearest page, as a deceleration would.
    const QSizeF bounds = boundsSize();
    QPointF target = m_contentOffset;
    // With a viewport 320 wide, an offset of 500 is 1.56 pages, rounds to 2 and settles at 640, if
    // clamped() allows that much.
    if (bounds.width() > 0) target.setX(std::round(target.x() / bounds.width()) * bounds.width());
    if (bounds.height() > 0 && m_contentSize.height() > bounds.height()) {
        target.setY(std::round(target.y() / bounds.height()) * bounds.height());
    }
    target = clamped(target);
    if (m_scrollDelegate != nullptr) m_scrollDelegate->scrollViewDidEndDragging(*this, true);
    QPointer<ScrollView> self(this);
    // Start and generation are taken after the delegate call, so settling begins where the
    // delegate left the content and replaces a scroll it may have started.
    const QPointF start = m_contentOffset;
    const int generation = ++m_animationGeneration;
    Animations::animate(
        this, 0.2,
        [self, start, target, generation](double progress) {
            if (self.isNull() || self->m_animationGeneration != generation) return;
            self->applyOffset(start + (target - start) * progress);
        },
        QEasingCurve::OutCubic,
        [self, generation](bool) {
            if (self.isNull() || self->m_animationGeneration != generation) return;
            // Sent even when the drag ended exactly on a page, so each end of dragging reported
            // with true can be followed by this call, unless another scroll takes over.
            if (self->m_scrollDelegate != nullptr) self->m_scrollDelegate->scrollViewDidEndDecelerating(*self);
        });
}

void ScrollView::wheelEvent(QWheelEvent* event) {
    if (!m_scrollEnabled) {
        // Ignored, so the event passes on to the parent, which may scroll instead.
        event->ignore();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void ScrollView::keyPressEvent(QKeyEvent* event) {
    const QSizeF bounds = boundsSize();
    QPointF step;
    switch (event->key()) {
        case Qt::Key_Left: step = QPointF(-bounds.width(), 0); break;
        case Qt::Key_Right: step = QPointF(bounds.width(), 0); break;
        case Qt::Key_Up: step = QPointF(0, -bounds.height()); break;
        case Qt::Key_Down: step = QPointF(0, bounds.height()); break;
        default: break;
    }
    if (!m_pagingEnabled || !m_scrollEnabled || step.isNull() || event->modifiers() != Qt::NoModifier) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // From the page nearest the offset, so a key pressed while a turn settles goes one page on.
    QPointF page = m_contentOffset;
    // At offset 300 on the way to 320, with pages 320 wide, the nearest page is 320, so the right
    // key aims for 640, not 620.
    if (bounds.width() > 0) page.setX(std::round(page.x() / bounds.width()) * bounds.width());
    if (bounds.height() > 0) page.setY(std::round(page.y() / bounds.height()) * bounds.height());
    const QPointF target = clamped(page + step);
    // On the last page the clamped target equals the offset, so nothing moves and the delegate
    // hears nothing; the key is still accepted.
    if (target != m_contentOffset) setContentOffset(target, true);
    event->accept();
}

}  // namespace platform::ui
