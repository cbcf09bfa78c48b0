#pragma once

#include "app/Feature/BoostedOdds/Domain/BoostedOddsOfferDomainModel.h"
#include "app/Feature/Home/AdvertsFeature/Domain/AdvertTargetType.h"
#include "app/Feature/OddsBettingOffer/Domain/OddsBettingOfferDomainModels.h"

#include "platform/core/Clock.h"
#include "platform/core/Url.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace quorva {

// The picture of an advert page; every field may be missing.
struct AdvertImage {
    std::optional<platform::Url> url;
    std::optional<std::int64_t> width;
    std::optional<std::int64_t> height;
    std::optional<std::string> alt;

    bool operator==(const AdvertImage&) const = default;
};

// An advert offering one outcome of the sports offer.
struct OutcomeAdvertDomainModel {
    OutcomeDomainModel outcome;
    std::int64_t eventId = 0;
    std::int64_t marketId = 0;

    bool operator==(const OutcomeAdvertDomainModel&) const = default;
};

// An advert's call-to-action; nothing in it is checked.
struct AdvertActionDomainModel {
    std::optional<std::string> text;
    std::optional<AdvertTargetType> targetType;
    std::optional<platform::Url> url;

    bool operator==(const AdvertActionDomainModel&) const = default;
};

// What an advert offers, resolved against the offer and the bet slips on the machine.
using AdvertOffer = std::variant<OutcomeAdvertDomainModel, AdvertActionDomainModel, BoostedOddsOfferDomainModel>;

// One advert still published by the server's clock.
struct AdvertDomainModel {
    std::string id;
    std::string text;
    std::optional<AdvertImage> image;
    platform::Date startDate{};
    // The device's time when the feed gives no end.
    platform::Date endDate{};
    // None when the offer cannot be resolved; such an advert gets no page.
    std::optional<AdvertOffer> offer;

    bool operator==(const AdvertDomainModel&) const = default;
};

}  // namespace quorva
