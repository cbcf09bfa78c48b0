/*
 * Builds one row from two labels, a wrapping description on the left and the odds on the right.
 * Data enters through configure, which stores the match and the outcome as plain strings before
 * showDescription turns them into one text with two styles. The stored strings let changeEvent
 * build that text again after a style change, when no model is at hand.
 */
#include "app/Feature/BoostedOdds/Presentation/BoostedOddsOfferBonusTableViewCell.h"

#include "app/Utils/DesignSystem/ZNTAttributedText.h"
#include "app/Utils/Labels/ZNTLabel.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>

namespace quorva {

BoostedOddsOfferBonusTableViewCell::BoostedOddsOfferBonusTableViewCell(QWidget* parent)
    : platform::ui::TableViewCell(parent),
      m_descriptionLabel(new ZNTLabel(contentView())),
      m_oddsLabel(new ZNTLabel(contentView())) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* layout = new QHBoxLayout(contentView());
    layout->setContentsMargins(16, 4, 16, 4);
    layout->setSpacing(12);
    m_descriptionLabel->setObjectName(QStringLiteral("vod.evidavozide.boostedodds.offerbonus.detail"));
    m_descriptionLabel->setWordWrap(true);
    m_oddsLabel->setObjectName(QStringLiteral("vod.evidavozide.boostedodds.offerbonus.odds"));
    m_oddsLabel->setTextStyle(ZNTTextStyle::f_14_cotes_darkblue);
    m_oddsLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Stretch 1 against 0: the odds keep the width they ask for and the description wraps in what
    // is left.
    layout->addWidget(m_descriptionLabel, 1);
    layout->addWidget(m_oddsLabel, 0, Qt::AlignVCenter);
}

void BoostedOddsOfferBonusTableViewCell::configure(const BoostedOddsOfferBonusUIModel& model) {
    m_match = QString::fromStdString(model.match);
    m_pronostic = QString::fromStdString(model.pronostic);
    showDescription();
    m_oddsLabel->setText(std::optional<QString>(QString::fromStdString(model.cote)));
    // The name carries the sport of the line, so lines of the same sport share it: sportId 5 gives
    // a name ending in "offer_5".
    setObjectName(QStringLiteral("vod.evidavozides.boostedodds.offer_%1").arg(model.sportId));
}

void BoostedOddsOfferBonusTableViewCell::showDescription() {
    // With match "A - B" and outcome "A" the label reads "A - B : A", medium up to the separator
    // and semibold after it.
    auto description = styledText(m_match + QStringLiteral(" : "), ZNTTextStyle::m_12_medium_darkblue);
    description.append(styledText(m_pronostic, ZNTTextStyle::m_12_semibold_darkblue));
    m_descriptionLabel->setAttributedText(description);
}

// Before the first configure the label holds no attributed text, so a style change then builds
// nothing.
void BoostedOddsOfferBonusTableViewCell::changeEvent(QEvent* event) {
    platform::ui::TableViewCell::changeEvent(event);
    // Two styles in one text: the label cannot take them again by itself on a look change.
    if (event->type() == QEvent::StyleChange && m_descriptionLabel->attributedText()) showDescription();
}

}  // namespace quorva
