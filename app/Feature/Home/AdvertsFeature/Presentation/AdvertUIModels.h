#pragma once

#include "app/Feature/BoostedOdds/Domain/BoostedOddsTrackingData.h"
#include "app/Feature/Home/AdvertsFeature/Domain/AdvertDomainModels.h"
#include "app/Feature/Home/AdvertsFeature/Domain/AdvertTargetType.h"
#include "app/Feature/OddsBettingOffer/Presentation/OutcomeUIModel.h"

#include "platform/core/Url.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace quorva {

// An odds button of the sports offer on an advert page.
struct OutcomeAdvertUIModel {
    // `isSelected` follows the taps on the carousel's copy.
    OutcomeUIModel outcome;
    std::int64_t marketId = 0;
    std::int64_t eventId = 0;

    bool operator==(const OutcomeAdvertUIModel&) const = default;
};

// The call-to-action of an advert page.
struct AdvertActionUIModel {
    std::optional<std::string> text;
    std::optional<AdvertTargetType> targetType;
    std::optional<platform::Url> url;

    bool operator==(const AdvertActionUIModel&) const = default;
};

// A boosted odd on an advert page: the odds before, the arrow and the boosted odds button.
struct BoostedOddAdvertUIModel {
    std::int64_t marketBonusId = 0;
    std::string coteBefore;
    std::string coteAfter;
    // Follows the taps on the carousel's copy.
    bool isSelected = false;
    BoostedOddsTrackingData trackingData;

    bool operator==(const BoostedOddAdvertUIModel&) const = default;
};

using AdvertOfferUIModel = std::variant<OutcomeAdvertUIModel, AdvertActionUIModel, BoostedOddAdvertUIModel>;

// One page of the advert carousel; equal lists leave the carousel's pages as they are.
struct AdvertUIModel {
    std::string id;
    std::string text;
    // Only the address is shown; the rest travels along.
    std::optional<AdvertImage> image;
    AdvertOfferUIModel offer;

    bool operator==(const AdvertUIModel&) const = default;
};

// The web-analytics self-promotion description of one advert page.
struct AdvertTrackingSelfPromotionModel {
    // 3 outcome, 4 action, 7 boosted odd.
    std::int64_t id = 0;
    // The advert's title.
    std::string format;
    // "promo_" and the page's position counted from 1.
    std::string productId;

    bool operator==(const AdvertTrackingSelfPromotionModel&) const = default;

    // The description of the page at `advertPosition` (0 for the first) showing `advert`.
    static AdvertTrackingSelfPromotionModel make(const AdvertUIModel& advert, int advertPosition);
};

}  // namespace quorva
