/*
 * Gives a market's title row one label, handed out by pointer so that callers fill in the text.
 */
#pragma once

#include "platform/ui/TableViewCell.h"

namespace quorva {

class ZNTLabel;

// A market's title row.
class MarketDescriptionTableViewCell : public platform::ui::TableViewCell {
public:
    explicit MarketDescriptionTableViewCell(QWidget* parent = nullptr);

    ZNTLabel* marketLabel() const { return m_marketLabel; }

private:
    ZNTLabel* m_marketLabel;
};

}  // namespace quorva
