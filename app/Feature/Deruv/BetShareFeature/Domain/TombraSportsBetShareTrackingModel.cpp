/*
 * Turns a shared slip's state, visual, type, stake and rank into the ordered values of its screen
 * hit.
 */
#include "app/Feature/Deruv/BetShareFeature/Domain/TombraSportsBetShareTrackingModel.h"

namespace quorva {

const char* TombraSportsBetShareTrackingModel::label(State state) {
    switch (state) {
        case State::win: return "gagne";
        case State::lost: return "perdu";
    }
    return "perdu";
}

const char* TombraSportsBetShareTrackingModel::label(Visual visual) {
    switch (visual) {
        case Visual::win: return "tombrasports_win";
        case Visual::lost: return "tombrasports_lose";
    }
    return "tombrasports_lose";
}

std::vector<AnalyticsCustomValue> TombraSportsBetShareTrackingModel::screenCustomVars() const {
    // The order is the contract: the two empty strings fill positions 4 and 6, which keeps stake
    // at 5 and rank at 7.
    return {std::string(label(state)), std::string(label(visual)), type, std::string(), stake, std::string(), rank};
}

}  // namespace quorva
