#pragma once

#include "app/Feature/StatsWidget/Presentation/StatsWidgetPresenterProtocol.h"

#include <cstdint>

namespace quorva {

// What the live-tracking page asks of its presenter, besides a widget page's common answers.
class LiveTrackingPresenterProtocol : public virtual StatsWidgetPresenterProtocol {
public:
    // The page comes on screen: loads the stored bet's live tracking unless it is loading or shown.
    virtual void onViewWillAppear(std::int64_t eventId, StatsWidgetViewState viewState) = 0;
};

}  // namespace quorva
