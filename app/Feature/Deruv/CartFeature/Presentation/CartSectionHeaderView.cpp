#include "app/Feature/Deruv/CartFeature/Presentation/CartSectionHeaderView.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace quorva {

CartSectionHeaderView::CartSectionHeaderView(QWidget* parent) : TableViewHeaderFooterView(parent) {
    auto* layout = new QHBoxLayout(contentView());
    layout->setContentsMargins(16, 12, 12, 8);
    m_titleLabel = new QLabel(contentView());
    m_deleteButton = new QPushButton(contentView());
    m_deleteButton->setFlat(true);
    m_deleteButton->setFixedSize(32, 32);
    m_deleteButton->setIconSize(QSize(20, 20));
    if (const auto icon = ResourceLookup::image(R::image::deruvMyCartMyselectionsBinIcon(), QSize(20, 20))) {
        m_deleteButton->setIcon(QPixmap::fromImage(*icon));
    } else {
        m_deleteButton->setText(QStringLiteral("🗑"));
    }
    layout->addWidget(m_titleLabel, 1);
    layout->addWidget(m_deleteButton);
    connect(m_deleteButton, &QPushButton::clicked, this, [this] {
        if (m_actions.deleteAll) m_actions.deleteAll(m_model.type);
    });
}

void CartSectionHeaderView::fill(const CartSectionHeaderUIModel& model, const CartRowActions& actions) {
    m_model = model;
    m_actions = actions;
    const bool odds = model.type == CartSectionType::oddsBetting;
    const QString section = odds ? QStringLiteral("oddsbetting") : QStringLiteral("boostedodds");
    m_titleLabel->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.%1.headerlabel").arg(section));
    m_deleteButton->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.%1.headerbinbutton").arg(section));
    if (odds) {
        CartViewStyle::setText(*m_titleLabel, QString::fromStdString(model.oddsBettingTitle.value_or("")),
                               ZNTTextStyle::f_16_black_darkblue);
    } else {
        // "COTES" in green, then " BOOSTÉES".
        CartViewStyle::setText(*m_titleLabel,
                               CartStyledText{{{R::string::cart::myCartBoostedOddsTitleOdds(), ZNTTextStyle::f_14_black_green},
                                               {" " + R::string::cart::myCartBoostedOddsTitleBoosted(),
                                                ZNTTextStyle::f_14_black_darkblue}}});
    }
    m_deleteButton->setVisible(model.isBinVisible);
}

}  // namespace quorva
