/*
 * Declares the list cell for a MyBetsSingleBetUIModel. The constructor builds the widgets, and
 * configure writes a model into them, replacing what the former model showed.
 */
#pragma once

#include "app/Feature/Deruv/CartFeature/Presentation/CartStyledTextLabel.h"
#include "app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsUIModels.h"
#include "platform/ui/TableViewCell.h"

class QLabel;

namespace quorva {

class BetStatusView;

// A bet played on its own: its badge, its stake and its winnings.
class MyBetsSingleBetCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    explicit MyBetsSingleBetCell(QWidget* parent = nullptr);
    void configure(const MyBetsSingleBetUIModel& model);

    // Borrowed pointers: the widgets live as long as the cell's content view, their parent.
    CartStyledTextLabel* eventInformationLabel() const { return m_eventInformationLabel; }
    BetStatusView* betStatusView() const { return m_betStatusView; }

private:
    // Filled by the constructor before configure can run, so they are used there without null
    // checks.
    QLabel* m_titleLabel = nullptr;
    CartStyledTextLabel* m_eventInformationLabel = nullptr;
    QLabel* m_descriptionLabel = nullptr;
    QLabel* m_stakeLabel = nullptr;
    QLabel* m_winningsLabel = nullptr;
    QLabel* m_oddsLabel = nullptr;
    // The two heading labels get their text in the constructor only.
    QLabel* m_winningsTitleLabel = nullptr;
    QLabel* m_stakeTitleLabel = nullptr;
    BetStatusView* m_betStatusView = nullptr;
};

}  // namespace quorva
