#pragma once

#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsUIModels.h"

#include <QtWidgets/QWidget>

#include <optional>
#include <vector>

class QScrollArea;
class QVBoxLayout;

namespace quorva {

class TombraSportsMyBetsTableFooterView;
class TombraSportsMyBetsTableHeaderView;

// One validated line: the result header, a row per match (with its live score and a separator
// between matches) and the reports footer.
class TombraSportsMyBetsPageView : public QWidget {
    Q_OBJECT
public:
    explicit TombraSportsMyBetsPageView(QWidget* parent = nullptr);

    void configure(const TombraSportsMyBetsBetUImodel& bet, TombraSportsGridStatusUIModel status,
                   const TombraSportsMyBetsTableFooterUIModel& footer);

    const std::optional<TombraSportsMyBetsBetUImodel>& bet() const { return m_bet; }
    TombraSportsMyBetsTableHeaderView* headerView() const { return m_headerView; }
    TombraSportsMyBetsTableFooterView* footerView() const { return m_footerView; }
    // The cells shown, one per row, in row order.
    const std::vector<QWidget*>& cells() const { return m_cells; }

private:
    void reloadRows(const std::vector<TombraSportsRowUIModel>& rows);

    std::optional<TombraSportsMyBetsBetUImodel> m_bet;
    TombraSportsMyBetsTableHeaderView* m_headerView = nullptr;
    TombraSportsMyBetsTableFooterView* m_footerView = nullptr;
    QScrollArea* m_scroll = nullptr;
    QVBoxLayout* m_rowsLayout = nullptr;
    std::vector<std::size_t> m_kinds;
    std::vector<QWidget*> m_cells;
};

}  // namespace quorva
