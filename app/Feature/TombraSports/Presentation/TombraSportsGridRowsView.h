#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsGridDefaultTableViewCell.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridRowUIModels.h"

#include <QtWidgets/QWidget>

#include <cstddef>
#include <vector>

class QVBoxLayout;

namespace quorva {

// The rows of one line of a grid: a cell per match and one under it for its shares. Rows of the
// same kinds in the same order (a pick, a quick pick) configure the cells in place, so the
// tapped cell stays and the column keeps its scroll position.
class TombraSportsGridRowsView : public QWidget {
    Q_OBJECT
public:
    explicit TombraSportsGridRowsView(QWidget* parent = nullptr);

    void setOnOutcome(TombraSportsGridDefaultTableViewCell::OutcomeTap tap) { m_onOutcome = std::move(tap); }
    void setOnStats(TombraSportsGridDefaultTableViewCell::StatsTap tap) { m_onStats = std::move(tap); }
    void configure(const std::vector<TombraSportsRowUIModel>& rows);

private:
    void rebuild(const std::vector<std::size_t>& kinds);

    QVBoxLayout* m_layout = nullptr;
    TombraSportsGridDefaultTableViewCell::OutcomeTap m_onOutcome;
    TombraSportsGridDefaultTableViewCell::StatsTap m_onStats;
    // The kind of each shown row (event or percentages) and its cell.
    std::vector<std::size_t> m_kinds;
    std::vector<QWidget*> m_cells;
};

}  // namespace quorva
