/*
 * Derives the analytics description of an advert page from its offer kind, title and position.
 */
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertUIModels.h"

#include "app/Utils/Helpers/Overloaded.h"

namespace quorva {

AdvertTrackingSelfPromotionModel AdvertTrackingSelfPromotionModel::make(const AdvertUIModel& advert, int advertPosition) {
    // There is one lambda per alternative and no catch-all, so a new offer kind does not compile
    // until it gets an id.
    const std::int64_t id = std::visit(Overloaded{
                                           [](const OutcomeAdvertUIModel&) { return std::int64_t{3}; },
                                           [](const AdvertActionUIModel&) { return std::int64_t{4}; },
                                           [](const BoostedOddAdvertUIModel&) { return std::int64_t{7}; },
                                       },
                                       advert.offer);
    return {id, advert.text, "promo_" + std::to_string(advertPosition + 1)};
}

}  // namespace quorva
