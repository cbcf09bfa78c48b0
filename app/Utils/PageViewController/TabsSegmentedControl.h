#pragma once

#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/PageViewController/TabButton.h"
#include "app/Utils/PageViewController/TabUIModel.h"

#include <QtWidgets/QWidget>

#include <optional>
#include <vector>

class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;

namespace quorva {

class DividerLine;

// The row of tabs above a paged screen: equal tabs across the width (fixed) or tabs of their
// natural width in a horizontal scroll (scrollable). A tap on another tab selects it and
// emits `valueChanged`; selecting from code (the page under it was swiped) emits nothing.
class TabsSegmentedControl : public QWidget {
    Q_OBJECT

public:
    explicit TabsSegmentedControl(QWidget* parent = nullptr);

    // Replaces every tab and selects the first, without an event. An empty list leaves no tab
    // and keeps the selected index.
    void setTabs(const std::vector<TabUIModel>& tabs, bool isScrollable);
    // Out of range, or before any tabs: ignored. No event.
    void selectTab(int index);
    int selectedTabIndex() const { return m_selectedTabIndex; }

    // None until the first `setTabs`.
    const std::optional<std::vector<TabButton*>>& tabs() const { return m_tabs; }
    // Present in scrollable mode only.
    QScrollArea* scrollView() const { return m_scrollView; }
    DividerLine* divider() const { return m_divider; }
    const GradientLayer& gradientLayer() const { return m_gradientLayer; }

signals:
    void valueChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setup();
    void applyAppearance();
    void onTouchUpInsideTab(TabButton* sender);
    void deselectAllTabs();
    void setupScrollableLayout();
    void setupFixedLayout();
    void fitScrollContent();
    void scrollToVisible(const TabButton* button);
    void placeDivider();

    std::optional<std::vector<TabButton*>> m_tabs;
    int m_selectedTabIndex = 0;
    GradientLayer m_gradientLayer;
    QVBoxLayout* m_layout = nullptr;
    QWidget* m_stackView = nullptr;
    QHBoxLayout* m_stackLayout = nullptr;
    QScrollArea* m_scrollView = nullptr;
    DividerLine* m_divider = nullptr;
};

}  // namespace quorva
