/*
 * Stores the market's title and HTML text at construction and turns them into two stacked labels
 * when the view is loaded. Until loadView has run, both label accessors return null.
 */
#include "app/Feature/Match/OfferFeature/Presentation/ToolTipViewController.h"

#include "app/Utils/DesignSystem/HtmlFormatter.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva {

ToolTipViewController::ToolTipViewController(std::string titleMarket, std::string body)
    : m_titleMarket(std::move(titleMarket)), m_body(std::move(body)) {}

void ToolTipViewController::loadView() {
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("vod.evidavozide.match.tooltip"));
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);
    // The labels are children of `root`, so Qt deletes them with it and the members are plain
    // pointers that must not be used after the view is gone.
    m_titleLabel = new ZNTLabel(root);
    m_titleLabel->setObjectName(QStringLiteral("vod.evidavozide.match.tooltip.marketTitle"));
    m_titleLabel->setTextStyle(ZNTTextStyle::f_16_black_darkblue);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setText(QString::fromStdString(m_titleMarket));
    m_bodyLabel = new ZNTLabel(root);
    m_bodyLabel->setObjectName(QStringLiteral("vod.evidavozide.match.tooltip.description"));
    m_bodyLabel->setWordWrap(true);
    // The colour is resolved once, while the text is being formatted, so a later theme change does
    // not by itself recolour this text.
    m_bodyLabel->setAttributedText(HtmlFormatter::attributedString(m_body, ResourceLookup::color(R::color::content_Reverse1())));
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_bodyLabel);
    setView(root);
}

}  // namespace quorva
