/*
 * Turns the offer variant of an advert into the matching page model, with one lambda per kind of
 * offer, then wraps the result with the advert's own id, text and image. An offer kind that none
 * of the lambdas accepts fails to compile, so a new one needs its lambda here.
 */
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertsPresentationMapping.h"

#include "app/Feature/BoostedOdds/Presentation/BoostedOddsPresentationMapping.h"
#include "app/Utils/Helpers/Overloaded.h"

namespace quorva {

std::optional<AdvertUIModel> AdvertsPresentationMapping::map(const AdvertDomainModel& advert) {
    if (!advert.offer) return std::nullopt;
    // std::visit needs one return type from all the lambdas, hence the explicit AdvertOfferUIModel
    // on each.
    AdvertOfferUIModel offer = std::visit(
        Overloaded{
            [](const OutcomeAdvertDomainModel& o) -> AdvertOfferUIModel {
                return OutcomeAdvertUIModel{OutcomeUIModel::from(o.outcome), o.marketId, o.eventId};
            },
            [](const AdvertActionDomainModel& a) -> AdvertOfferUIModel {
                return AdvertActionUIModel{a.text, a.targetType, a.url};
            },
            [](const BoostedOddsOfferDomainModel& b) -> AdvertOfferUIModel {
                // The boosted-odds tab's footer, odds texts and tracking included.
                auto footer = BoostedOddsPresentationMapping::footer(b);
                // The footer is a local value, so its texts and tracking data can be moved out.
                return BoostedOddAdvertUIModel{footer.marketBonusId, std::move(footer.coteBefore),
                                               std::move(footer.coteAfter), footer.isSelected,
                                               std::move(footer.trackingData)};
            },
        },
        *advert.offer);
    return AdvertUIModel{advert.id, advert.text, advert.image, std::move(offer)};
}

}  // namespace quorva
