#pragma once

#include "app/Utils/Lists/LayoutConstraint.h"

#include <memory>

namespace quorva {

// What the helper reads from, and writes to, the list's scroll view.
class CollapsibleScrollView {
public:
    virtual ~CollapsibleScrollView() = default;
    virtual double contentOffsetY() const = 0;
    virtual double contentHeight() const = 0;
    virtual double boundsHeight() const = 0;
    virtual double bottomContentInset() const = 0;
    // Only the top inset changes; the other three stay.
    virtual void setTopContentInset(double inset) = 0;
};

// Slides a header above a list out of sight while the list scrolls down, and back as soon as
// it scrolls up, keeping the list's top inset equal to the visible part of the header.
class CollapsibleHeaderHelper {
public:
    CollapsibleHeaderHelper(double headerHeight, std::shared_ptr<LayoutConstraint> topConstraint);

    void scrollViewDidScroll(CollapsibleScrollView& scrollView);

    bool isHeaderHidden = false;
    bool isHeaderCollapsePaused = false;

    double headerHeight() const { return m_headerHeight; }
    double previousOffset() const { return m_previousOffset; }
    const std::shared_ptr<LayoutConstraint>& topConstraint() const { return m_topConstraint; }

private:
    double m_headerHeight;
    double m_previousOffset = 0;
    std::shared_ptr<LayoutConstraint> m_topConstraint;
};

}  // namespace quorva
