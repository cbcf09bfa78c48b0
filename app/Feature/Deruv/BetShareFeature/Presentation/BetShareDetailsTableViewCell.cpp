/*
 * Lays out one bet as a two-row grid and fills it from a model. The constructor builds the four
 * labels once, in the ticket's paper ink, and configure only swaps their texts, so the same cell
 * can be filled again.
 */
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareDetailsTableViewCell.h"

#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareTicketFrame.h"
#include "app/Utils/Labels/ZNTLabel.h"

#include <QtWidgets/QGridLayout>

namespace quorva {

BetShareDetailsTableViewCell::BetShareDetailsTableViewCell(QWidget* parent) : QWidget(parent) {
    setObjectName(QString::fromLatin1(kReuseIdentifier));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 6, 0, 6);
    grid->setHorizontalSpacing(8);
    const QColor ink = BetShareTicketFrame::paperInk();
    m_titleLabel = BetShareTicketFrame::label(this, "vod.evidavozide.betShare.bet.title", ZNTTextStyle::m_12_bold_darkblue, ink);
    m_indexListLabel = BetShareTicketFrame::label(this, "vod.evidavozide.betShare.bet.index", ZNTTextStyle::m_12_medium_darkblue, ink);
    m_outcomeLabel = BetShareTicketFrame::label(this, "vod.evidavozide.betShare.bet.outcome", ZNTTextStyle::m_12_medium_darkblue, ink);
    m_oddsLabel = BetShareTicketFrame::label(this, "vod.evidavozide.betShare.bet.odds", ZNTTextStyle::m_12_bold_darkblue, ink);
    m_oddsLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The title spans the three columns that index, outcome and odds share below it.
    grid->addWidget(m_titleLabel, 0, 0, 1, 3);
    grid->addWidget(m_indexListLabel, 1, 0);
    grid->addWidget(m_outcomeLabel, 1, 1);
    grid->addWidget(m_oddsLabel, 1, 2);
    // Only the outcome column stretches: it takes the spare width, which holds the odds against
    // the right edge.
    grid->setColumnStretch(1, 1);
}

// Every text is replaced, empty ones included, so nothing of a former bet stays.
void BetShareDetailsTableViewCell::configure(const BetShareBetDetailsUIModel& model) {
    m_titleLabel->setText(QString::fromStdString(model.title));
    m_indexListLabel->setText(QString::fromStdString(model.indexList));
    m_outcomeLabel->setText(QString::fromStdString(model.outcome));
    m_oddsLabel->setText(QString::fromStdString(model.odds));
}

}  // namespace quorva
