#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/EventInformationsModel.h"

#include <cstdint>
#include <string>

namespace quorva {

// The event header of the match screen's navigation bar.
struct MatchHeaderUIModel {
    std::int64_t eventId = 0;
    std::string market;       // the event's name
    std::string competition;  // the competition's name
    std::string flag;         // the competition's flag code
    bool operator==(const MatchHeaderUIModel&) const = default;
};

// What the match tab screen can be told.
class MatchTabsViewProtocol {
public:
    virtual ~MatchTabsViewProtocol() = default;
    virtual void setNavigationHeader(const MatchHeaderUIModel& header) = 0;
    virtual void setFavoriteState(bool isFavorite) = 0;
    virtual void setEventInformationsModel(const EventInformationsModel& event) = 0;
    virtual void hideTabRow() = 0;
};

}  // namespace quorva
