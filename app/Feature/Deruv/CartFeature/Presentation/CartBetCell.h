#pragma once

#include "app/Feature/Deruv/CartFeature/Presentation/CartRowActions.h"
#include "platform/ui/TableViewCell.h"

class QLabel;
class QPushButton;

namespace quorva {

class CartFigureLabel;
class UIBetInputView;

// The row of one bet. With its own winnings (single and boosted-odds bets) it carries a stake
// field; in a combined or multiple cart it shows the combi-boost pictogram instead.
class CartBetCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    explicit CartBetCell(QWidget* parent = nullptr);
    void fill(const CartBetUIModel& model, const CartRowActions& actions);
    // While a stake is typed: winnings, error banner and OK key, and the stake only when
    // the field is not being edited.
    void updateInPlace(const CartBetUIModel& model);
    // The same for a typed stake, which moves only the figures.
    void updateStake(const CartBetStakeUIModel& figures);

    const CartBetUIModel& model() const { return m_model; }
    UIBetInputView* betInputView() const { return m_betInputView; }

private:
    void applyBackground(bool isInError);
    void showEarnings(const CartBetUIModel& model);
    void showStakeFigures(bool earningsChanged);

    QWidget* m_bgView = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_descriptionLabel = nullptr;
    QLabel* m_oddsLabel = nullptr;
    QLabel* m_boostedOddsLabel = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QWidget* m_stakeRow = nullptr;
    UIBetInputView* m_betInputView = nullptr;
    QLabel* m_potentialWinLabel = nullptr;
    CartFigureLabel* m_earningsLabel = nullptr;
    QLabel* m_combiBoostImageView = nullptr;
    CartBetUIModel m_model;
    CartRowActions m_actions;
};

}  // namespace quorva
