#include "app/Utils/PageViewController/TabsSegmentedControl.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>

namespace quorva {

TabsSegmentedControl::TabsSegmentedControl(QWidget* parent) : QWidget(parent), m_layout(new QHBoxLayout(this)) {
    m_layout->setContentsMargins(8, 0, 8, 0);
    m_layout->setSpacing(4);
}

void TabsSegmentedControl::setTitles(const std::vector<QString>& titles) {
    for (QPushButton* button : m_buttons) delete button;
    m_buttons.clear();
    const auto [font, color] = ResourceLookup::fontAndColor(ZNTTextStyle::m_14_bold_blue);
    for (std::size_t i = 0; i < titles.size(); ++i) {
        auto* button = new QPushButton(titles[i], this);
        button->setCheckable(true);
        button->setFlat(true);
        if (font) button->setFont(*font);
        const int index = static_cast<int>(i);
        connect(button, &QPushButton::clicked, this, [this, index] {
            if (onTabTapped) onTabTapped(index);
        });
        m_layout->addWidget(button);
        m_buttons.push_back(button);
    }
    selectTab(0);
}

void TabsSegmentedControl::selectTab(int index) {
    if (index < 0 || index >= count()) {
        return;
    }
    for (QPushButton* button : m_buttons) button->setChecked(false);
    m_selectedTabIndex = index;
    m_buttons[static_cast<std::size_t>(index)]->setChecked(true);
}

bool TabsSegmentedControl::isTabSelected(int index) const {
    return index >= 0 && index < count() && m_buttons[static_cast<std::size_t>(index)]->isChecked();
}

}  // namespace quorva
