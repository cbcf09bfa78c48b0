/*
 * Builds the scrolling page for one line of the play grid: an action header above the match rows,
 * both in one content widget inside the scroll area. The constructor wires the taps once and
 * configure later supplies the record, so the handlers read the line from m_bet when a tap comes.
 * The colours are filled in the constructor and not in configure, so a page takes new colours only
 * when it is built again.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridPageView.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

TombraSportsPlayGridPageView::TombraSportsPlayGridPageView(Actions actions, QWidget* parent)
    : QWidget(parent), m_actions(std::move(actions)) {
    setObjectName(QStringLiteral("vod.evidavozide.tombragrid.page"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(0);
    // The header is the table's header: it scrolls away with the rows.
    m_header = new TombraSportsTableHeaderView(content);
    m_header->setOnAction([this](TombraSportsTableHeaderView::Action action) {
        // Until the first configure there is no line to act on, and a tap is dropped.
        if (m_bet && m_actions.header) m_actions.header(action, *m_bet);
    });
    column->addWidget(m_header);
    m_rows = new TombraSportsGridRowsView(content);
    // An outcome of a row without a line is not a pick.
    m_rows->setOnOutcome([this](std::int64_t eventId, const std::optional<std::string>& betId, const std::string& label,
                                bool isSelected) {
        if (betId && m_actions.outcome) m_actions.outcome(eventId, betId, label, isSelected);
    });
    m_rows->setOnStats(m_actions.stats);
    column->addWidget(m_rows);
    // The stretch takes the spare height, so a short grid stays at the top of the page.
    column->addStretch(1);
    m_scroll->setWidget(content);
    TombraSportsGridColors::fill(content, R::color::background_Primary());
    TombraSportsGridColors::fill(this, R::color::background_Primary());
    layout->addWidget(m_scroll, 1);
}

// May be called again on a kept page. The record is stored first because the header's handler
// passes m_bet on; the header's last argument is true just when the line carries buttons.
void TombraSportsPlayGridPageView::configure(const TombraSportsBetUIModel& bet, const std::string& endValidityText) {
    m_bet = bet;
    m_header->configure(endValidityText, bet.buttons, bet.buttons.has_value());
    m_rows->configure(bet.rows);
}

}  // namespace quorva
