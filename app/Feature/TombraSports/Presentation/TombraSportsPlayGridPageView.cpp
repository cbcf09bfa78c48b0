#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridPageView.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridPercentagesTableViewCell.h"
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
    m_header = new TombraSportsTableHeaderView(this);
    m_header->setOnAction([this](TombraSportsTableHeaderView::Action action) {
        if (m_bet && m_actions.header) m_actions.header(action, *m_bet);
    });
    layout->addWidget(m_header);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    m_rows = new QVBoxLayout(content);
    m_rows->setContentsMargins(0, 0, 0, 8);
    m_rows->setSpacing(4);
    m_scroll->setWidget(content);
    TombraSportsGridColors::fill(content, R::color::background_Primary());
    TombraSportsGridColors::fill(this, R::color::background_Primary());
    layout->addWidget(m_scroll, 1);
}

void TombraSportsPlayGridPageView::configure(const TombraSportsBetUIModel& bet, const std::string& endValidityText) {
    m_bet = bet;
    m_header->configure(endValidityText, bet.buttons, bet.buttons.has_value());
    // Same kinds of rows in the same order (a pick, a quick pick): the cells are configured in
    // place, so the page keeps its scroll position.
    std::vector<std::size_t> kinds;
    for (const auto& row : bet.rows) {
        if (row.value.index() <= 1) kinds.push_back(row.value.index());
    }
    if (kinds != m_kinds) {
        while (QLayoutItem* item = m_rows->takeAt(0)) {
            if (item->widget()) item->widget()->deleteLater();
            delete item;
        }
        m_cells.clear();
        QWidget* content = m_scroll->widget();
        for (const auto kind : kinds) {
            QWidget* cell = nullptr;
            if (kind == 0) {
                auto* event = new TombraSportsGridDefaultTableViewCell(content);
                event->setOnOutcome([this](std::int64_t eventId, const std::optional<std::string>& betId,
                                           const std::string& label, bool isSelected) {
                    // An outcome of a row without a line is not a pick.
                    if (betId && m_actions.outcome) m_actions.outcome(eventId, betId, label, isSelected);
                });
                event->setOnStats(m_actions.stats);
                cell = event;
            } else {
                cell = new TombraSportsGridPercentagesTableViewCell(content);
            }
            m_rows->addWidget(cell);
            m_cells.push_back(cell);
        }
        m_rows->addStretch(1);
        m_kinds = kinds;
    }
    std::size_t next = 0;
    // Live and separator rows have no height on this screen.
    for (const auto& row : bet.rows) {
        if (const auto* event = std::get_if<TombraSportsEventUIModel>(&row.value)) {
            static_cast<TombraSportsGridDefaultTableViewCell*>(m_cells[next++])->configure(*event);
        } else if (const auto* percentage = std::get_if<TombraSportsEventPercentageUIModel>(&row.value)) {
            static_cast<TombraSportsGridPercentagesTableViewCell*>(m_cells[next++])->configure(*percentage);
        }
    }
}

}  // namespace quorva
