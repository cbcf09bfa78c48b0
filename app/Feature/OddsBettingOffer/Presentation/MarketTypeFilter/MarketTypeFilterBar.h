#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/MarketTypeFilterViewDelegate.h"
#include "app/Utils/ChipFilter/ChipFilterUIModel.h"

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

class QToolButton;

namespace platform::ui {
class ViewController;
}

namespace quorva {

class ChipFilterContainerView;
class ChipFilterContainerViewModel;
class DateSectionedOfferListView;

// The market-type bar above an offer list: the quick-filter chips and the button of the
// market-type list. It keeps the choices and the selection its screen last gave it and answers
// the list with them; the screen decides what a tap does.
class MarketTypeFilterBar : public QWidget, public MarketTypeFilterViewDelegate {
public:
    static constexpr const char* kFilterButtonName = "vod.evidavozide.sports.level2.filterButton";

    explicit MarketTypeFilterBar(QWidget* parent = nullptr);
    ~MarketTypeFilterBar() override;

    // The screen's answers. Around them the bar keeps the list it is attached to in step: a chip
    // tap closes every open event before and brings the list to its top after; a choice brings
    // the bar to its chip and, when there is one, the list to its top.
    std::function<void(const ChipFilterUIModel&)> onTapChip;
    std::function<void()> onTapFilterButton;
    std::function<void(const BaseMarketTypeFilterUIModel&)> onSelectFilter;

    void attachList(DateSectionedOfferListView* list) { m_list = list; }

    // The chips are made on the first call and only replaced afterwards.
    void updateFilters(const std::vector<BaseMarketTypeFilterUIModel>& filters,
                       const std::vector<ChipFilterUIModel>& chipFilters, std::optional<std::int64_t> selectedMarketTypeId);
    // None before the first update.
    const std::optional<std::vector<BaseMarketTypeFilterUIModel>>& loadedFilters() const { return m_filters; }
    std::optional<std::int64_t> selectedMarketTypeId() const { return m_selectedMarketTypeId; }
    ChipFilterContainerView* chipBar() const { return m_chipBar; }
    // Brings the choice's chip into view; false when it has none (the list then stays put).
    bool scrollToChip(const BaseMarketTypeFilterUIModel& filter);
    // The market-type list over `from`'s navigation stack (nothing without one).
    void presentFilter(platform::ui::ViewController& from, std::shared_ptr<platform::DispatchQueueProtocol> mainQueue);

    // MarketTypeFilterViewDelegate
    void didSelectFilter(const BaseMarketTypeFilterUIModel& filter) override;
    std::vector<BaseMarketTypeFilterUIModel> filters() const override;
    std::optional<BaseMarketTypeFilterUIModel> selectedFilter() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyAppearance();

    std::shared_ptr<ChipFilterContainerViewModel> m_chipModel;
    ChipFilterContainerView* m_chipBar = nullptr;
    QToolButton* m_filterButton;
    QPointer<DateSectionedOfferListView> m_list;
    std::optional<std::vector<BaseMarketTypeFilterUIModel>> m_filters;
    std::optional<std::int64_t> m_selectedMarketTypeId;
};

}  // namespace quorva
