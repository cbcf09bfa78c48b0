/*
 * Provides a thin table row without a selection effect, and registers a builder that makes it in
 * code under its interface file's name. Each run of the builder creates a new cell.
 */
#include "app/Utils/Views/SeparatorTableViewCell.h"

#include "app/Utils/Resources/R.h"

#include "platform/ui/Nib.h"

namespace quorva {

SeparatorTableViewCell::SeparatorTableViewCell(QWidget* parent) : platform::ui::TableViewCell(parent) {}

void SeparatorTableViewCell::awakeFromNib() {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
}

void SeparatorTableViewCell::registerInterface() {
    platform::ui::Nib::registerBuilder(R::nib::separatorTableViewCell().name, [](QObject*, const platform::ui::NibOptions&) {
        auto* cell = new SeparatorTableViewCell;
        cell->setFixedHeight(8);
        // The cell is built by hand here, so this step must be called explicitly; without it the
        // selection style would not be set.
        cell->awakeFromNib();
        return std::vector<QObject*>{cell};
    });
}

}  // namespace quorva
