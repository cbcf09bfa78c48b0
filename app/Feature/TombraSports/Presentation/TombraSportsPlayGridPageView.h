/*
 * Declares the page widget for one line of the grid. Its owner passes the callbacks at
 * construction, then calls configure with each new record, of which the page keeps its own copy.
 */
#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsGridRowsView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsTableHeaderView.h"

#include <QtWidgets/QWidget>

#include <vector>

class QScrollArea;

namespace quorva {

// One line of the play grid: its header of actions over the rows of its matches.
class TombraSportsPlayGridPageView : public QWidget {
    Q_OBJECT
public:
    // Callbacks towards the page's owner. Outcome and header taps are checked for an empty
    // function before the call.
    struct Actions {
        TombraSportsGridDefaultTableViewCell::OutcomeTap outcome;
        TombraSportsGridDefaultTableViewCell::StatsTap stats;
        std::function<void(TombraSportsTableHeaderView::Action, const TombraSportsBetUIModel&)> header;
    };

    TombraSportsPlayGridPageView(Actions actions, QWidget* parent = nullptr);

    void configure(const TombraSportsBetUIModel& bet, const std::string& endValidityText);
    const std::optional<TombraSportsBetUIModel>& bet() const { return m_bet; }
    TombraSportsTableHeaderView* headerView() const { return m_header; }

private:
    Actions m_actions;
    // Empty until the first configure, so readers of bet() must test it.
    std::optional<TombraSportsBetUIModel> m_bet;
    TombraSportsTableHeaderView* m_header = nullptr;
    QScrollArea* m_scroll = nullptr;
    TombraSportsGridRowsView* m_rows = nullptr;
};

}  // namespace quorva
