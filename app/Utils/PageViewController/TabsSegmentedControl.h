#pragma once

#include <QtWidgets/QWidget>

#include <functional>
#include <vector>

class QHBoxLayout;
class QPushButton;

namespace quorva {

// The scrollable row of tab buttons above a tabbed pager.
class TabsSegmentedControl : public QWidget {
public:
    explicit TabsSegmentedControl(QWidget* parent = nullptr);

    void setTitles(const std::vector<QString>& titles);
    int selectedTabIndex() const { return m_selectedTabIndex; }
    // Out of range: ignored. Otherwise only that tab is selected.
    void selectTab(int index);
    bool isTabSelected(int index) const;
    int count() const { return static_cast<int>(m_buttons.size()); }

    std::function<void(int index)> onTabTapped;

private:
    QHBoxLayout* m_layout;
    std::vector<QPushButton*> m_buttons;
    int m_selectedTabIndex = 0;
};

}  // namespace quorva
