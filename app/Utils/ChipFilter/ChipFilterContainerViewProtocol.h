#pragma once

#include "app/Utils/ChipFilter/ChipFilterUIModel.h"

#include <string>
#include <vector>

namespace quorva {

// What the chip bar can be told; its view model is the only caller.
class ChipFilterContainerViewProtocol {
public:
    virtual ~ChipFilterContainerViewProtocol() = default;

    // One chip per element, in this order, in place of the chips shown before.
    virtual void showChipFilters(const std::vector<ChipFilterUIModel>& chipFilters) = 0;
    // Brings the chip with this id to the middle of the bar; an unknown id changes nothing.
    virtual void scrollToChipFilter(const std::string& id) = 0;
};

}  // namespace quorva
