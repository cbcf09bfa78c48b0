#pragma once

#include "app/Feature/Deruv/CartFeature/Presentation/CartRowActions.h"
#include "platform/ui/TableViewCell.h"

#include <vector>

class QPushButton;

namespace quorva {

// The bet-type selector: single, combined, multiple. Filling selects without telling anyone;
// a touch on another tab tells the screen.
class CartBetTypeCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    explicit CartBetTypeCell(QWidget* parent = nullptr);
    void fill(const CartBetTypeUIModel& model, const CartRowActions& actions);

    int selectedTabIndex() const { return m_selectedTabIndex; }
    // No event; an index outside the tabs changes nothing.
    void select(int index);

private:
    void touch(int index);
    void applyLook(int index);

    std::vector<QPushButton*> m_tabs;
    int m_selectedTabIndex = 0;
    CartRowActions m_actions;
};

}  // namespace quorva
