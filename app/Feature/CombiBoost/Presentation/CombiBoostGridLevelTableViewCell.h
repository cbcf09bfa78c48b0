#pragma once

#include "platform/ui/TableViewCell.h"

namespace quorva {

class ZNTLabel;

// One row of the combi-boost grid: a number of selections and its boost.
class CombiBoostGridLevelTableViewCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    explicit CombiBoostGridLevelTableViewCell(QWidget* parent = nullptr);

    ZNTLabel* betsCountLabel() const { return m_betsCountLabel; }
    ZNTLabel* boostLabel() const { return m_boostLabel; }

private:
    ZNTLabel* m_betsCountLabel;
    ZNTLabel* m_boostLabel;
};

}  // namespace quorva
