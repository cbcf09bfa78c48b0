#pragma once

#include "app/Feature/Deruv/CartFeature/Presentation/CartRowActions.h"
#include "platform/ui/TableViewCell.h"

class QLabel;
class QPushButton;

namespace quorva {

class CartFigureLabel;
class PickerViewTextField;
class UIBetInputView;

// The summary that closes a section: totals, winnings and the validate button. Single and
// boosted-odds summaries add the stakes of the rows; the combined one has its stake, the total
// odds and the combi boost; the multiple one its stake and the k-among-n picker.
class CartSummaryCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    explicit CartSummaryCell(QWidget* parent = nullptr);
    void fill(const CartMySelectionsSummaryUIModel& model, const CartRowActions& actions);
    // While a stake is typed: the figures, the error banner, the OK key and the validate button.
    void updateInPlace(const CartMySelectionsSummaryUIModel& model);

    const CartMySelectionsSummaryUIModel& model() const { return m_model; }
    UIBetInputView* betInputView() const { return m_betInputView; }
    PickerViewTextField* typeView() const { return m_typeView; }

private:
    void showFigures(const CartMySelectionsSummaryUIModel& model);
    void showCombiBoost(const CartMySelectionsSummaryUIModel& model);

    PickerViewTextField* m_typeView = nullptr;
    UIBetInputView* m_betInputView = nullptr;
    QLabel* m_totalLabel = nullptr;
    CartFigureLabel* m_totalValueLabel = nullptr;
    QLabel* m_potentialWinningsLabel = nullptr;
    CartFigureLabel* m_earningsValueLabel = nullptr;
    QWidget* m_combiBoostContainer = nullptr;
    QLabel* m_combiBoostPercentLabel = nullptr;
    QLabel* m_combiBoostAdditionalWinningsLabel = nullptr;
    QPushButton* m_validateButton = nullptr;
    CartMySelectionsSummaryUIModel m_model;
    CartRowActions m_actions;
};

}  // namespace quorva
