#pragma once

#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareViewProtocol.h"
#include "app/Utils/Models/BetSlipType.h"

#include <memory>
#include <string>

namespace quorva {

class BetSharePresenterProtocol {
public:
    virtual ~BetSharePresenterProtocol() = default;
    virtual void setView(std::weak_ptr<BetShareViewProtocol> view) = 0;
    // Fills the screen from the stored slip; called each time the screen is about to show.
    virtual void load(const std::string& betSlipId, const BetSlipType& type) = 0;
    virtual void share(const BetShareTrackingModel& tracking) = 0;
    // The screen could not be rendered into a picture.
    virtual void onShareFailure() = 0;
};

}  // namespace quorva
