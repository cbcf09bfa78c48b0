#pragma once

#include "app/Feature/Deruv/BetShareFeature/Presentation/TombraSportsBetShareViewProtocol.h"
#include "app/Utils/Models/BetSlipType.h"

#include <memory>
#include <string>

namespace quorva {

class TombraSportsBetSharePresenterProtocol {
public:
    virtual ~TombraSportsBetSharePresenterProtocol() = default;
    virtual void setView(std::weak_ptr<TombraSportsBetShareViewProtocol> view) = 0;
    // Fills the screen from the stored slip; called each time the screen is about to show.
    virtual void load(const std::string& betSlipId, const BetSlipType& type) = 0;
    virtual void share(const TombraSportsBetShareTrackingModel& tracking) = 0;
    // The screen could not be rendered into a picture.
    virtual void onShareFailure() = 0;
};

}  // namespace quorva
