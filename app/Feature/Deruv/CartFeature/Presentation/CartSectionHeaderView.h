#pragma once

#include "app/Feature/Deruv/CartFeature/Presentation/CartRowActions.h"
#include "platform/ui/TableViewCell.h"

class QLabel;
class QPushButton;

namespace quorva {

// The header of a cart section: the selections' count, or the boosted-odds title, and the
// delete-all bin.
class CartSectionHeaderView : public platform::ui::TableViewHeaderFooterView {
    Q_OBJECT
public:
    explicit CartSectionHeaderView(QWidget* parent = nullptr);
    void fill(const CartSectionHeaderUIModel& model, const CartRowActions& actions);

private:
    QWidget* m_bgView = nullptr;
    QLabel* m_titleLabel = nullptr;
    QPushButton* m_deleteButton = nullptr;
    CartSectionHeaderUIModel m_model;
    CartRowActions m_actions;
};

}  // namespace quorva
