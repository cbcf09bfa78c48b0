#pragma once

#include "app/Utils/ChipFilter/ChipFilterContainerViewProtocol.h"
#include "app/Utils/ChipFilter/ChipFilterUIModel.h"

#include <functional>
#include <optional>
#include <vector>

namespace quorva {

// The model of the chip bar above a list. The screen keeps it, replaces the chips to change
// the selection and names a chip to bring into view; the bar only forwards taps, it never
// changes the selection itself.
class ChipFilterContainerViewModel {
public:
    using DidTouchChipFilter = std::function<void(const ChipFilterUIModel&)>;

    explicit ChipFilterContainerViewModel(std::vector<ChipFilterUIModel> chipFilters = {},
                                          std::optional<ChipFilterUIModel> chipFilterToScroll = std::nullopt,
                                          DidTouchChipFilter didTouchChipFilter = {});

    const std::vector<ChipFilterUIModel>& chipFilters() const { return m_chipFilters; }
    // The bar is redrawn only when the chips differ: a change of style alone is a difference.
    void setChipFilters(std::vector<ChipFilterUIModel> chipFilters);

    const std::optional<ChipFilterUIModel>& chipFilterToScroll() const { return m_chipFilterToScroll; }
    // A new chip, with a bar attached, is consumed at once: cleared, then scrolled to, so naming
    // the same chip again scrolls again. None, or the value already held, does nothing.
    void setChipFilterToScroll(std::optional<ChipFilterUIModel> chipFilterToScroll);

    const DidTouchChipFilter& didTouchChipFilter() const { return m_didTouchChipFilter; }

    // The bar drawing this model, not owned; attaching shows the current chips.
    void attachView(ChipFilterContainerViewProtocol* view);
    void detachView(const ChipFilterContainerViewProtocol* view);

    // A chip of the bar was tapped.
    void didTouch(const ChipFilterUIModel& chipFilter) const;

private:
    std::vector<ChipFilterUIModel> m_chipFilters;
    std::optional<ChipFilterUIModel> m_chipFilterToScroll;
    DidTouchChipFilter m_didTouchChipFilter;
    ChipFilterContainerViewProtocol* m_view = nullptr;
};

}  // namespace quorva
