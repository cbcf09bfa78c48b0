/*
 * Holds the chips, a scroll target and the tap callback, and passes changes on to one attached
 * view. The view attaches itself on construction, gets the current chips at once, and detaches in
 * its destructor.
 */
#include "app/Utils/ChipFilter/ChipFilterContainerViewModel.h"

#include <utility>

namespace quorva {

ChipFilterContainerViewModel::ChipFilterContainerViewModel(std::vector<ChipFilterUIModel> chipFilters,
                                                           std::optional<ChipFilterUIModel> chipFilterToScroll,
                                                           DidTouchChipFilter didTouchChipFilter)
    : m_chipFilters(std::move(chipFilters)),
      m_chipFilterToScroll(std::move(chipFilterToScroll)),
      m_didTouchChipFilter(std::move(didTouchChipFilter)) {}

void ChipFilterContainerViewModel::setChipFilters(std::vector<ChipFilterUIModel> chipFilters) {
    // An equal list is dropped, which spares the view from rebuilding its chips.
    if (chipFilters == m_chipFilters) {
        return;
    }
    m_chipFilters = std::move(chipFilters);
    if (m_view) {
        m_view->showChipFilters(m_chipFilters);
    }
}

void ChipFilterContainerViewModel::setChipFilterToScroll(std::optional<ChipFilterUIModel> chipFilterToScroll) {
    if (chipFilterToScroll == m_chipFilterToScroll) {
        return;
    }
    m_chipFilterToScroll = std::move(chipFilterToScroll);
    if (!m_chipFilterToScroll || !m_view) {
        return;
    }
    // The id is copied and the target cleared before the call, so a second request for the same
    // chip differs from the stored value and scrolls again.
    const std::string id = m_chipFilterToScroll->id;
    m_chipFilterToScroll.reset();
    m_view->scrollToChipFilter(id);
}

void ChipFilterContainerViewModel::attachView(ChipFilterContainerViewProtocol* view) {
    m_view = view;
    if (m_view) {
        m_view->showChipFilters(m_chipFilters);
    }
}

void ChipFilterContainerViewModel::detachView(const ChipFilterContainerViewProtocol* view) {
    // Only the attached view can detach: if B has replaced A, A's late call leaves B in place.
    if (m_view == view) {
        m_view = nullptr;
    }
}

void ChipFilterContainerViewModel::didTouch(const ChipFilterUIModel& chipFilter) const {
    if (m_didTouchChipFilter) {
        m_didTouchChipFilter(chipFilter);
    }
}

}  // namespace quorva
