/*
 * Builds the line once, with the stake at the left and the winnings at the right over a separator,
 * and configure then only swaps texts and shows or hides the separator. It can therefore be called
 * again on the same cell.
 */
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareSummaryTableViewCell.h"

#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareTicketFrame.h"
#include "app/Utils/Labels/ZNTLabel.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

BetShareSummaryTableViewCell::BetShareSummaryTableViewCell(QWidget* parent) : QWidget(parent) {
    setObjectName(QString::fromLatin1(kReuseIdentifier));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 6);
    column->setSpacing(6);
    auto* line = new QHBoxLayout;
    const QColor ink = BetShareTicketFrame::paperInk();
    m_stakeLabel = BetShareTicketFrame::label(this, "vod.evidavozide.betShare.bet.summary.stake", ZNTTextStyle::m_12_medium_darkblue, ink);
    m_winningsTitleLabel =
        BetShareTicketFrame::label(this, "vod.evidavozide.betShare.bet.summary.winnings.title", ZNTTextStyle::m_12_medium_darkblue, ink);
    m_winningsTitleLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_winningsValueLabel =
        BetShareTicketFrame::label(this, "vod.evidavozide.betShare.bet.summary.winnings.value", ZNTTextStyle::m_12_bold_darkblue, ink);
    // The stake takes all the spare width, which pushes the winnings title and value to the right
    // edge.
    line->addWidget(m_stakeLabel, 1);
    line->addWidget(m_winningsTitleLabel);
    line->addWidget(m_winningsValueLabel);
    column->addLayout(line);
    m_separatorView = BetShareTicketFrame::separator(this);
    column->addWidget(m_separatorView);
}

void BetShareSummaryTableViewCell::configure(const BetShareBetSummaryUIModel& model) {
    m_stakeLabel->setText(QString::fromStdString(model.stake));
    m_winningsTitleLabel->setText(QString::fromStdString(model.winningsTitle));
    m_winningsValueLabel->setText(QString::fromStdString(model.winningsValue));
    // An explicit hide also marks the separator as deliberately hidden, so
    // BetShareTicketFrame::picture, which shows rows still waiting to appear, leaves it out.
    m_separatorView->setVisible(model.displaySeparator);
}

}  // namespace quorva
