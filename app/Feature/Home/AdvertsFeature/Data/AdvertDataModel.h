#pragma once

#include "app/Feature/Home/AdvertsFeature/Domain/AdvertTargetType.h"

#include "platform/core/Clock.h"
#include "platform/core/Result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

// The size of an advert's picture as the feed gives it.
struct AdvertImageMetaData {
    std::optional<std::int64_t> width;
    std::optional<std::int64_t> height;

    bool operator==(const AdvertImageMetaData&) const = default;
};

// The "asset" of an advert.
struct AdvertImageData {
    std::optional<std::string> id;
    // The picture's full address.
    std::optional<std::string> path;
    std::optional<AdvertImageMetaData> meta;
    std::optional<std::string> alt;

    bool operator==(const AdvertImageData&) const = default;
};

// What kind of offer an advert carries.
enum class AdvertOfferType {
    cote,
    text,
    coteboostee,
};

// The feed's raw values "cote", "text" and "coteboostee"; none for any other text.
std::optional<AdvertOfferType> advertOfferType(std::string_view rawValue);
std::string_view rawValue(AdvertOfferType type);

// The "offer" of an advert; which fields count depends on its type.
struct AdvertOfferData {
    AdvertOfferType type = AdvertOfferType::text;
    // "text": the call-to-action.
    std::optional<std::string> content;
    std::optional<AdvertTargetType> target;
    std::optional<std::string> url;
    // "cote": the outcome of the offer database.
    std::optional<std::int64_t> marketId;
    std::optional<std::int64_t> outcomePos;
    std::optional<double> price;
    // "coteboostee": the boosted odds' market bonus id.
    std::optional<std::int64_t> boostedOddsOfferId;
    std::optional<double> beforePrice;
    std::optional<double> newPrice;

    bool operator==(const AdvertOfferData&) const = default;
};

// One element of the adverts feed.
struct AdvertDataModel {
    std::string id;
    // The feed's "title".
    std::string text;
    // The feed's "asset".
    std::optional<AdvertImageData> image;
    platform::Date startDate{};
    std::optional<platform::Date> endDate;
    AdvertOfferData offer;

    bool operator==(const AdvertDataModel&) const = default;

    // Bounds of a feed answer; anything past them refuses the whole answer.
    static constexpr std::size_t kMaxBodyBytes = 1024 * 1024;
    static constexpr std::size_t kMaxDepth = 32;
    static constexpr std::size_t kMaxAdverts = 500;

    // The feed, a top-level array; one element that breaks the format refuses it whole (the
    // text says where). Null counts as absent; unknown keys are ignored.
    static platform::Result<std::vector<AdvertDataModel>, std::string> decodeList(std::string_view body);
};

}  // namespace quorva
