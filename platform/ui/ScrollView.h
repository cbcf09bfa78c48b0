#pragma once

#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <QtWidgets/QAbstractScrollArea>

namespace platform::ui {

class ScrollView;

struct EdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
    bool operator==(const EdgeInsets&) const = default;
};

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView& /*scrollView*/) {}
    virtual void scrollViewWillBeginDragging(ScrollView& /*scrollView*/) {}
    virtual void scrollViewDidEndDragging(ScrollView& /*scrollView*/, bool /*willDecelerate*/) {}
    virtual void scrollViewDidEndDecelerating(ScrollView& /*scrollView*/) {}
    virtual void scrollViewDidEndScrollingAnimation(ScrollView& /*scrollView*/) {}
};

// A scrolling surface in the toolkit's terms: content of `contentSize` seen through
// the viewport at `contentOffset` (the content point at the viewport's top left),
// with `contentInset` around the content. At rest at the top, the offset's y is
// -inset.top. Programmatic offsets are taken as given; the player's scrolling
// (wheel, scroll bars, dragging the content) stays inside the inset content.
class ScrollView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ScrollView(QWidget* parent = nullptr);

    // Widget whose children are placed in content coordinates.
    QWidget* contentView() const { return m_contentView; }

    QSizeF contentSize() const { return m_contentSize; }
    void setContentSize(QSizeF size);
    QPointF contentOffset() const { return m_contentOffset; }
    void setContentOffset(QPointF offset, bool animated = false);
    EdgeInsets contentInset() const { return m_contentInset; }
    void setContentInset(EdgeInsets inset);
    // The size of the visible area.
    QSizeF boundsSize() const;

    bool isPagingEnabled() const { return m_pagingEnabled; }
    void setPagingEnabled(bool enabled) { m_pagingEnabled = enabled; }
    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }
    void setShowsVerticalScrollIndicator(bool shows);
    void setShowsHorizontalScrollIndicator(bool shows);
    bool isDragging() const { return m_dragging; }

    // Not owned.
    void setScrollDelegate(ScrollViewDelegate* delegate) { m_scrollDelegate = delegate; }
    ScrollViewDelegate* scrollDelegate() const { return m_scrollDelegate; }

    // Offsets the player can reach.
    QPointF minimumContentOffset() const;
    QPointF maximumContentOffset() const;

signals:
    void contentOffsetChanged(QPointF offset);
    // After the content's size changed and the content was laid out for it.
    void contentSizeChanged(QSizeF size);

protected:
    // Places the content for the current offset; subclasses lay out their cells here.
    virtual void layoutContent();
    // A press and release without a drag, at a point in content coordinates.
    virtual void contentTapped(QPointF /*point*/) {}
    // Moves the offset by `delta` without stopping a scroll animation, which goes on moved as
    // much: content that grew above the view does not move what is in view.
    void shiftContentOffset(QPointF delta);
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // With paging, the arrow keys turn whole pages, animated as a swipe that settles.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyOffset(QPointF offset);
    void syncScrollBars();
    QPointF clamped(QPointF offset) const;

    QWidget* m_contentView = nullptr;
    QSizeF m_contentSize;
    QPointF m_contentOffset;
    EdgeInsets m_contentInset;
    bool m_pagingEnabled = false;
    bool m_scrollEnabled = true;
    bool m_syncing = false;
    bool m_dragging = false;
    bool m_pressed = false;
    QPointF m_pressPosition;
    QPointF m_pressOffset;
    ScrollViewDelegate* m_scrollDelegate = nullptr;
    int m_animationGeneration = 0;
    QPointF m_animationShift;
};

}  // namespace platform::ui
