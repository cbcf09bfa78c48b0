#pragma once

#include "app/Feature/Deruv/CartFeature/Presentation/CartUIModels.h"
#include "platform/ui/TableViewCell.h"

class QLabel;

namespace quorva {

// A one-text row: the validate-before notice or a cart error.
class CartMessageCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    explicit CartMessageCell(QWidget* parent = nullptr);
    void fill(const CartNoticeUIModel& model);
    void fill(const CartErrorUIModel& model);

private:
    QLabel* m_titleLabel = nullptr;
    // Under the notice only.
    QWidget* m_separator = nullptr;
};

}  // namespace quorva
