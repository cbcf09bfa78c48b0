#pragma once

#include "app/Feature/Deruv/CartFeature/Presentation/CartRowActions.h"
#include "platform/ui/TableViewCell.h"

class QLabel;
class QPushButton;

namespace quorva {

// The row of an empty section: what to do next, and the button that goes there (home for
// the selections, the boosted-odds list for the boosted odds).
class CartEmptySectionCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    explicit CartEmptySectionCell(QWidget* parent = nullptr);
    void fill(const CartEmptySectionUIModel& model, const CartRowActions& actions);

private:
    QLabel* m_emptyLabel = nullptr;
    QLabel* m_emptySubtitleLabel = nullptr;
    QPushButton* m_emptyButton = nullptr;
    CartEmptySectionUIModel m_model;
    CartRowActions m_actions;
};

}  // namespace quorva
