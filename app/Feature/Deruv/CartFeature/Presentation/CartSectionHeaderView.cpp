/*
 * Builds the header's widgets once and dresses them again on every fill for whichever section it
 * is given. The constructor lays out the title box, a stretch and the bin; fill keeps the model
 * and the actions, then sets names, margins, background and text for one of two looks. The bin's
 * click reads the kept pair at the time of the click, so it reports the section filled last.
 */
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
    m_bgView = new QWidget(contentView());
    // The "#bgView" selector in fill's style sheets matches this name, which keeps the background
    // on the box and off the label inside it.
    m_bgView->setObjectName(QStringLiteral("bgView"));
    m_bgView->setAttribute(Qt::WA_StyledBackground, true);
    auto* bgLayout = new QHBoxLayout(m_bgView);
    m_titleLabel = new QLabel(m_bgView);
    bgLayout->addWidget(m_titleLabel);
    m_deleteButton = new QPushButton(contentView());
    m_deleteButton->setFlat(true);
    m_deleteButton->setFixedSize(32, 32);
    m_deleteButton->setIconSize(QSize(20, 20));
    // The lookup may give no image; the text below then keeps the bin visible.
    if (const auto icon = ResourceLookup::image(R::image::deruvMyCartMyselectionsBinIcon(), QSize(20, 20))) {
        m_deleteButton->setIcon(QPixmap::fromImage(*icon));
    } else {
        m_deleteButton->setText(QStringLiteral("🗑"));
    }
    layout->addWidget(m_bgView, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    layout->addWidget(m_deleteButton);
    connect(m_deleteButton, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function throws, so an action that was not set is skipped.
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
    // Both branches set margins, background and text in full, because the same view can be filled
    // for the other section next and would otherwise keep part of its former look.
    if (odds) {
        m_bgView->layout()->setContentsMargins(0, 0, 0, 0);
        m_bgView->setStyleSheet(QStringLiteral("#bgView { background: transparent; }"));
        CartViewStyle::setText(*m_titleLabel, QString::fromStdString(model.oddsBettingTitle.value_or("")),
                               ZNTTextStyle::f_16_black_darkblue);
    } else {
        // "COTES" in green, then " BOOSTÉES" in white, on the brand's gradient.
        m_bgView->layout()->setContentsMargins(10, 4, 10, 4);
        // With y at 0.5 on both ends and x going from 0 to 1, the gradient runs level from the
        // start colour at the left to the end colour at the right.
        m_bgView->setStyleSheet(
            QStringLiteral("#bgView { border-radius: 4px; background: qlineargradient(x1:0, y1:0.5, x2:1, y2:0.5, stop:0 %1, stop:1 %2); }")
                .arg(CartViewStyle::color(R::color::background_Gradient1_start()).name(),
                     CartViewStyle::color(R::color::background_Gradient1_end()).name()));
        CartViewStyle::setText(*m_titleLabel,
                               CartStyledText{{{R::string::cart::myCartBoostedOddsTitleOdds(), ZNTTextStyle::f_14_black_green},
                                               {" " + R::string::cart::myCartBoostedOddsTitleBoosted(),
                                                ZNTTextStyle::f_14_black_white}}});
    }
    m_deleteButton->setVisible(model.isBinVisible);
}

}  // namespace quorva
