/*
 * Fills a slip's two action buttons from a model and passes their clicks to the delegate.
 * configure stores the slip's identifier, its type and the second button's title, and the click
 * handlers read these at the moment of the click, so one connection made in the constructor serves
 * each slip the cell shows in turn.
 */
#include "app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsActionsTableViewCell.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>

namespace quorva {

MyBetsActionsTableViewCell::MyBetsActionsTableViewCell(QWidget* parent) : TableViewCell(parent) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* layout = new QHBoxLayout(contentView());
    layout->setContentsMargins(16, 8, 16, 16);
    layout->setSpacing(8);
    m_firstButton = new QPushButton(contentView());
    m_secondButton = new QPushButton(contentView());
    // The equal stretch shares the row evenly between the two buttons.
    for (auto* button : {m_firstButton, m_secondButton}) {
        button->setMinimumHeight(40);
        layout->addWidget(button, 1);
    }
    connect(m_firstButton, &QPushButton::clicked, this, [this] {
        // The first action takes plain values, so a click before configure has stored both the
        // identifier and the type does nothing.
        if (m_delegate.didTouchFirstAction && m_identifier && m_betSlipType) {
            m_delegate.didTouchFirstAction(*m_identifier, *m_betSlipType);
        }
    });
    connect(m_secondButton, &QPushButton::clicked, this, [this] {
        // Here the optionals are handed on as they are, so the handler itself must deal with
        // absent values.
        if (m_delegate.didTouchSecondAction) m_delegate.didTouchSecondAction(m_identifier, m_betSlipType, m_secondButtonTitle);
    });
}

void MyBetsActionsTableViewCell::configure(QPushButton& button, const ButtonConfig& config) {
    button.setText(QString::fromStdString(config.title));
    // Starting from an empty icon clears the picture of an earlier configuration when this one has
    // none.
    QIcon icon;
    if (config.imageResource) icon = ResourceLookup::icon(*config.imageResource, {16, 16});
    button.setIcon(icon);
    button.setObjectName(QString::fromStdString(config.accessibilityId));
}

void MyBetsActionsTableViewCell::configure(const MyBetsActionsUIModel& model) {
    m_identifier = model.identifier;
    m_betSlipType = model.betSlipType;
    CartViewStyle::fill(*contentView(), R::color::background_Reverse());
    configure(*m_firstButton, model.firstButtonConfig);
    CartViewStyle::styleButton(*m_firstButton, ZNTTextStyle::m_14_semibold_darkblue, R::color::background_Secondary(), 20);
    if (model.secondButtonConfig) {
        configure(*m_secondButton, *model.secondButtonConfig);
        m_secondButtonTitle = model.secondButtonConfig->title;
        CartViewStyle::styleButton(*m_secondButton, ZNTTextStyle::m_14_semibold_white, R::color::content_Primary_ZNT(), 20);
    }
    // A hidden button takes no room in the layout, so the first one then fills the whole row.
    m_secondButton->setHidden(!model.secondButtonConfig);
}

}  // namespace quorva
