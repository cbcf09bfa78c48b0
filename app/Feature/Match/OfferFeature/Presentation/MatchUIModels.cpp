#include "app/Feature/Match/OfferFeature/Presentation/MatchUIModels.h"

#include "app/Feature/OddsBettingOffer/Presentation/EventRowUIModels.h"

namespace quorva {

std::string EventMatchUIModel::validityEndText() const {
    // The same text as the offer lists' event rows.
    return EventDetails::validityEndText(end);
}

}  // namespace quorva
