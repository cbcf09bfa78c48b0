#pragma once

#include "app/Feature/Deruv/CartFeature/Presentation/CartRowActions.h"
#include "platform/ui/TableViewCell.h"

class QLabel;
class QPushButton;

namespace quorva {

class CartTableSeparatorView;

// The row of an empty section: what to do next, and the button that goes there (home for
// the selections, the boosted-odds list for the boosted odds), on a card with a shadow.
class CartEmptySectionCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    explicit CartEmptySectionCell(QWidget* parent = nullptr);
    void fill(const CartEmptySectionUIModel& model, const CartRowActions& actions);

    CartTableSeparatorView* separator() const { return m_separator; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // The shadow and the separator follow the appearance: the separator shows in dark only.
    void applyStyle();

    QWidget* m_bgView = nullptr;
    QLabel* m_emptyLabel = nullptr;
    QLabel* m_emptyImageView = nullptr;
    QLabel* m_emptySubtitleLabel = nullptr;
    QPushButton* m_emptyButton = nullptr;
    CartTableSeparatorView* m_separator = nullptr;
    CartEmptySectionUIModel m_model;
    CartRowActions m_actions;
};

}  // namespace quorva
