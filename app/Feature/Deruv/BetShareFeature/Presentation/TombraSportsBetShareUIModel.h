#pragma once

#include "app/Feature/Deruv/BetShareFeature/Domain/TombraSportsBetShareTrackingModel.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/TombraSportsBetShareStatus.h"
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsUIModels.h"

#include <string>
#include <vector>

namespace quorva {

// A validated pool-game slip drawn as a ticket: its best line against the draw's grid.
struct TombraSportsBetShareUIModel {
    std::string id;
    TombraSportsBetShareStatus status = TombraSportsBetShareStatus::lost;
    // "<correct picks of the best line>/<events of the grid>".
    std::string title;
    std::string titleCaption;
    std::string pictoImageName;
    std::string pictoAccessibilityLabel;
    std::string pictoAccessibilityIdentifierSuffix;
    TombraSportsMyBetsBetUImodel bet;
    std::vector<TombraSportsReportUIModel> reports;
    TombraSportsBetShareTrackingModel tracking;

    bool operator==(const TombraSportsBetShareUIModel&) const = default;
};

}  // namespace quorva
