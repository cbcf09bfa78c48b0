#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertsPresentationMapping.h"

#include "app/Feature/BoostedOdds/Presentation/BoostedOddsPresentationMapping.h"
#include "app/Utils/Helpers/Overloaded.h"

namespace quorva {

namespace {

std::string formattedOdds(double odds) {
    return OutcomeUIModel::formatOdds(odds).value_or("");
}

}  // namespace

std::optional<AdvertUIModel> AdvertsPresentationMapping::map(const AdvertDomainModel& advert) {
    if (!advert.offer) return std::nullopt;
    AdvertOfferUIModel offer = std::visit(
        Overloaded{
            [](const OutcomeAdvertDomainModel& o) -> AdvertOfferUIModel {
                return OutcomeAdvertUIModel{OutcomeUIModel::from(o.outcome), o.marketId, o.eventId};
            },
            [](const AdvertActionDomainModel& a) -> AdvertOfferUIModel {
                return AdvertActionUIModel{a.text, a.targetType, a.url};
            },
            [](const BoostedOddsOfferDomainModel& b) -> AdvertOfferUIModel {
                return BoostedOddAdvertUIModel{b.marketBonusId, formattedOdds(b.coteBefore), formattedOdds(b.coteAfter),
                                               b.isSelected, BoostedOddsPresentationMapping::trackingData(b)};
            },
        },
        *advert.offer);
    return AdvertUIModel{advert.id, advert.text, advert.image, std::move(offer)};
}

}  // namespace quorva
