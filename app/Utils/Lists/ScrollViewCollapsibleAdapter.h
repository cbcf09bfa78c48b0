#pragma once

#include "app/Utils/Lists/CollapsibleHeaderHelper.h"

#include "platform/ui/ScrollView.h"

#include <functional>

namespace quorva {

// What the collapsing-header helper reads from a scroll view, and the top inset it writes back
// through the screen, which also places its header.
class ScrollViewCollapsibleAdapter final : public CollapsibleScrollView {
public:
    ScrollViewCollapsibleAdapter(const platform::ui::ScrollView& scrollView, std::function<void(double)> setTopInset)
        : m_scrollView(scrollView), m_setTopInset(std::move(setTopInset)) {}
    double contentOffsetY() const override { return m_scrollView.contentOffset().y(); }
    double contentHeight() const override { return m_scrollView.contentSize().height(); }
    double boundsHeight() const override { return m_scrollView.boundsSize().height(); }
    double bottomContentInset() const override { return m_scrollView.contentInset().bottom; }
    void setTopContentInset(double inset) override { m_setTopInset(inset); }

private:
    const platform::ui::ScrollView& m_scrollView;
    std::function<void(double)> m_setTopInset;
};

}  // namespace quorva
