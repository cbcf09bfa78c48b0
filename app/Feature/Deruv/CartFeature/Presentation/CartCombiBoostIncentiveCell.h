#pragma once

#include "app/Feature/Deruv/CartFeature/Presentation/CartUIModels.h"

#include "platform/ui/TableViewCell.h"

#include <functional>

class QLabel;
class QToolButton;

namespace quorva {

// The cart's invitation to add selections for a higher combi boost: the text, the combi-boost
// pictogram and a help button that opens the grid.
class CartCombiBoostIncentiveCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    explicit CartCombiBoostIncentiveCell(QWidget* parent = nullptr);

    void fill(const CartCombiBoostIncentiveUIModel& model);

    QLabel* incentiveLabel() const { return m_incentiveLabel; }
    QLabel* combiBoostIcon() const { return m_combiBoostIcon; }
    QToolButton* helpButton() const { return m_helpButton; }

    // The cart screen.
    std::function<void()> didTapCombiBoostHelp;

private:
    QLabel* m_incentiveLabel;
    QLabel* m_combiBoostIcon;
    QToolButton* m_helpButton;
};

}  // namespace quorva
