#pragma once

#include "platform/ui/TableViewCell.h"

namespace quorva {

// An inert row between groups of rows: tapping it shows nothing.
class SeparatorTableViewCell : public platform::ui::TableViewCell {
public:
    explicit SeparatorTableViewCell(QWidget* parent = nullptr);

    // Run when the cell comes from its interface file.
    void awakeFromNib();

    // Registers the interface file "SeparatorTableViewCell"; idempotent.
    static void registerInterface();
};

}  // namespace quorva
