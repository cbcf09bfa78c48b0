/*
 * Builds a thin row of two labels, score then clock, whose texts are replaced on demand.
 */
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsGridLiveTableViewCell.h"

#include "app/Utils/Labels/ZNTLabel.h"

#include <QtWidgets/QHBoxLayout>

namespace quorva {

TombraSportsGridLiveTableViewCell::TombraSportsGridLiveTableViewCell(QWidget* parent) : QWidget(parent) {
    // A minimum and not a fixed height, so a larger font can still grow the row.
    setMinimumHeight(22);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 12, 0);
    m_scoreLabel = new ZNTLabel(this);
    m_scoreLabel->setObjectName(QStringLiteral("vod.evidavozide.tombragrid.cell.live.score"));
    m_scoreLabel->setTextStyle(ZNTTextStyle::m_12_semibold_primaryvariant);
    m_chronoLabel = new ZNTLabel(this);
    m_chronoLabel->setObjectName(QStringLiteral("vod.evidavozide.tombragrid.cell.live.chrono"));
    m_chronoLabel->setTextStyle(ZNTTextStyle::m_12_medium_darkblue80);
    layout->addWidget(m_scoreLabel);
    layout->addWidget(m_chronoLabel);
    // The stretch takes the spare width and keeps both labels together at the leading edge.
    layout->addStretch(1);
}

// Both texts are overwritten at each call, so the same cell can be configured again; an empty
// string clears its label.
void TombraSportsGridLiveTableViewCell::configure(const std::string& score, const std::string& chrono) {
    m_scoreLabel->setText(QString::fromStdString(score));
    m_chronoLabel->setText(QString::fromStdString(chrono));
}

}  // namespace quorva
