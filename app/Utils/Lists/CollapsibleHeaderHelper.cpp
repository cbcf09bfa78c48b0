/*
 * Moves the header's top constraint by the distance scrolled since the last recorded offset, and
 * sets the list's top inset to match.
 */
#include "app/Utils/Lists/CollapsibleHeaderHelper.h"

#include <algorithm>

namespace quorva {

CollapsibleHeaderHelper::CollapsibleHeaderHelper(double headerHeight, std::shared_ptr<LayoutConstraint> topConstraint)
    : m_headerHeight(headerHeight), m_topConstraint(std::move(topConstraint)) {}

void CollapsibleHeaderHelper::scrollViewDidScroll(CollapsibleScrollView& scrollView) {
    if (isHeaderHidden) {
        return;
    }
    const double y = scrollView.contentOffsetY();
    if (isHeaderCollapsePaused) {
        // Recorded so that resuming does not jump by the distance scrolled meanwhile.
        m_previousOffset = y;
        return;
    }
    const double maxY = scrollView.contentHeight() + scrollView.bottomContentInset() - scrollView.boundsHeight();
    // The content fits the view, so there is no distance to follow.
    if (maxY <= 0) {
        return;
    }
    // Rubber-band zones beyond either end.
    if (y < -m_headerHeight || y > maxY) {
        return;
    }
    const double delta = m_previousOffset - y;
    const double candidate = m_topConstraint->constant() + delta;
    // For a 60 high header at -50, scrolling from 100 to 130 gives a delta of -30 and a candidate
    // of -80, held at -60; the inset becomes 0.
    const double constant = delta > 0 ? std::min(candidate, 0.0) : std::max(candidate, -m_headerHeight);
    m_topConstraint->setConstant(constant);
    scrollView.setTopContentInset(m_headerHeight + constant);
    m_previousOffset = y;
}

}  // namespace quorva
