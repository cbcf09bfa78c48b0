#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/EventInformationsModel.h"
#include "app/Feature/StatsWidget/Domain/StatsWidgetDomainModels.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// What the live-details screen can be told.
class DetailsLiveTabsViewProtocol {
public:
    enum class Alert { settings, sports };

    virtual ~DetailsLiveTabsViewProtocol() = default;
    // Live tracking first when it is there, then the forum, then the widgets; none: no tab row.
    virtual void setupTabs(std::int64_t eventId, bool hasLiveTracking, bool hasForumTab,
                           const std::vector<WidgetParams>& widgets, std::optional<std::int64_t> selectedTabIndex) = 0;
    virtual void hideTabRow() = 0;
    virtual void setNavigationHeader(const std::string& event, const std::string& competition,
                                     const std::string& flag) = 0;
    virtual void setBellState(bool isOn) = 0;
    virtual void setEventInformationsModel(const EventInformationsModel& model) = 0;
    // The alert whose main button opens the live-notification settings (of one sport).
    virtual void showAlert(Alert alert, std::optional<std::int64_t> sportId) = 0;
};

}  // namespace quorva
