/*
 * Builds the three bet-type tabs as equally stretched buttons and keeps their look in step with
 * one stored index. Both ways of changing tab end in select(), which stores the index and redraws
 * the whole row through applyLook(): fill() comes from the model and stays silent, while touch()
 * comes from a click and then calls the stored action. The order of m_tabs is the meaning of an
 * index throughout, so it must match the order of the model's tab states.
 */
#include "app/Feature/Deruv/CartFeature/Presentation/CartBetTypeCell.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>

namespace quorva {

CartBetTypeCell::CartBetTypeCell(QWidget* parent) : TableViewCell(parent) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* layout = new QHBoxLayout(contentView());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const std::pair<std::string, const char*> tabs[] = {
        {R::string::cart::navigationSelectionsSimple(), "ror.ozerezuzora.ravaz.mycart.oddsbetting.typetab.single"},
        {R::string::cart::navigationSelectionsCombined(), "ror.ozerezuzora.ravaz.mycart.oddsbetting.typetab.combined"},
        {R::string::cart::navigationSelectionsMultiple(), "ror.ozerezuzora.ravaz.mycart.oddsbetting.typetab.multiple"}};
    for (const auto& [title, name] : tabs) {
        auto* tab = new QPushButton(QString::fromStdString(title), contentView());
        tab->setObjectName(QString::fromLatin1(name));
        tab->setFixedHeight(44);
        tab->setGraphicsEffect(new QGraphicsOpacityEffect(tab));
        // Taken before the push_back below, so the size is this tab's own position: 0, 1, then 2.
        // The lambda copies it.
        const int index = static_cast<int>(m_tabs.size());
        connect(tab, &QPushButton::clicked, this, [this, index] { touch(index); });
        layout->addWidget(tab, 1);
        m_tabs.push_back(tab);
    }
    select(0);
}

// Needs a valid index and a tab that carries the opacity effect set in the constructor, because
// the cast is unchecked.
void CartBetTypeCell::applyLook(int index) {
    QPushButton* tab = m_tabs[static_cast<std::size_t>(index)];
    const bool selected = index == m_selectedTabIndex;
    const auto style = selected ? ZNTTextStyle::m_14_bold_darkblue : ZNTTextStyle::m_14_medium_darkblue;
    const auto background = selected ? R::color::background_Primary() : R::color::background_Reverse();
    CartViewStyle::styleButton(*tab, style, background, 0);
    // The green underline of the selected tab.
    if (selected) {
        // Appended after styleButton(), since the underline extends the style sheet already on the
        // button.
        tab->setStyleSheet(tab->styleSheet() + QStringLiteral("QAbstractButton { border-bottom:6px solid %1; }")
                                                   .arg(CartViewStyle::color(R::color::content_Secondary()).name()));
    }
    static_cast<QGraphicsOpacityEffect*>(tab->graphicsEffect())->setOpacity(tab->isEnabled() ? 1.0 : 0.5);
}

void CartBetTypeCell::select(int index) {
    if (index < 0 || index >= static_cast<int>(m_tabs.size())) return;
    m_selectedTabIndex = index;
    for (int i = 0; i < static_cast<int>(m_tabs.size()); ++i) applyLook(i);
}

// A click on the current tab ends here, so the action runs only on a change.
void CartBetTypeCell::touch(int index) {
    if (index == m_selectedTabIndex) return;
    select(index);
    if (m_actions.selectBetType) m_actions.selectBetType(index);
}

void CartBetTypeCell::fill(const CartBetTypeUIModel& model, const CartRowActions& actions) {
    m_actions = actions;
    // Stops at the shorter of the two lists. When no state is selected, the previous index stays.
    for (std::size_t i = 0; i < model.tabStates.size() && i < m_tabs.size(); ++i) {
        m_tabs[i]->setEnabled(model.tabStates[i] != ControlState::disabled);
        if (model.tabStates[i] == ControlState::selected) m_selectedTabIndex = static_cast<int>(i);
    }
    // Runs after the enabled flags are set, because applyLook() reads them for the opacity.
    select(m_selectedTabIndex);
}

}  // namespace quorva
