/*
 * Turns a list of row models into a column of cell widgets and keeps those widgets when only their
 * content changes. configure reduces the rows to their kinds, calls rebuild when that sequence
 * differs from the last one, then walks the rows again and hands each model to the cell at the
 * matching position. Taps on event cells go out through the callbacks held by the view.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsGridRowsView.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridPercentagesTableViewCell.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

// These are positions in the variant of TombraSportsRowUIModel, compared with index(), so
// reordering its alternatives means changing them too.
constexpr std::size_t kEventKind = 0;
constexpr std::size_t kPercentageKind = 1;

}  // namespace

TombraSportsGridRowsView::TombraSportsGridRowsView(QWidget* parent) : QWidget(parent) {
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(4);
}

void TombraSportsGridRowsView::rebuild(const std::vector<std::size_t>& kinds) {
    // Old cells go at once from sight: a deferred deletion would leave them shown and
    // tappable until the loop comes back.
    for (QWidget* cell : m_cells) {
        cell->hide();
        m_layout->removeWidget(cell);
        cell->deleteLater();
    }
    m_cells.clear();
    for (const auto kind : kinds) {
        QWidget* cell = nullptr;
        if (kind == kEventKind) {
            auto* event = new TombraSportsGridDefaultTableViewCell(this);
            event->setOnOutcome([this](std::int64_t eventId, const std::optional<std::string>& betId,
                                       const std::string& label, bool isSelected) {
                // The callback is looked up at tap time, so one set after the cells were built is
                // still reached, and a tap without one does nothing.
                if (m_onOutcome) m_onOutcome(eventId, betId, label, isSelected);
            });
            event->setOnStats([this](std::int64_t eventId, const std::string& gridType) {
                if (m_onStats) m_onStats(eventId, gridType);
            });
            cell = event;
        } else {
            cell = new TombraSportsGridPercentagesTableViewCell(this);
        }
        m_layout->addWidget(cell);
        m_cells.push_back(cell);
    }
    m_kinds = kinds;
}

void TombraSportsGridRowsView::configure(const std::vector<TombraSportsRowUIModel>& rows) {
    std::vector<std::size_t> kinds;
    for (const auto& row : rows) {
        if (row.value.index() == kEventKind || row.value.index() == kPercentageKind) kinds.push_back(row.value.index());
    }
    if (kinds != m_kinds) rebuild(kinds);
    // next counts event and percentage rows only, as m_cells does. For event, separator, event the
    // kinds are 0, 0 and the last row goes to m_cells[1]. The casts below rely on this match.
    std::size_t next = 0;
    // Live and separator rows have no height on these screens.
    for (const auto& row : rows) {
        if (const auto* event = std::get_if<TombraSportsEventUIModel>(&row.value)) {
            static_cast<TombraSportsGridDefaultTableViewCell*>(m_cells[next++])->configure(*event);
        } else if (const auto* percentage = std::get_if<TombraSportsEventPercentageUIModel>(&row.value)) {
            static_cast<TombraSportsGridPercentagesTableViewCell*>(m_cells[next++])->configure(*percentage);
        }
    }
}

}  // namespace quorva
