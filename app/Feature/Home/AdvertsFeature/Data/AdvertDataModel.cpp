/*
 * Turns the body of a feed answer into advert records, all or nothing. decodeList parses the text
 * within the size and depth bounds, checks that it is an array of acceptable length, then hands
 * each element to decodeAdvert, which passes the nested objects to decodeImage and decodeOffer.
 * Each level extends the path text, so an error names its place, such as "[3].offer.type". The
 * decoders report a broken format by throwing DecodingError, and decodeList is where that becomes
 * an error result.
 */
#include "app/Feature/Home/AdvertsFeature/Data/AdvertDataModel.h"

#include "app/Utils/Helpers/StrictJsonReader.h"

#include <nlohmann/json.hpp>

namespace quorva {

std::optional<AdvertOfferType> advertOfferType(std::string_view rawValue) {
    for (const auto type : {AdvertOfferType::cote, AdvertOfferType::text, AdvertOfferType::coteboostee}) {
        // The qualified name is needed because the parameter rawValue hides the function. The
        // match is exact, so "Cote" finds nothing. A new enumerator must join the list above as
        // well as the switch below, or decodeOffer refuses adverts that use it.
        if (quorva::rawValue(type) == rawValue) return type;
    }
    return std::nullopt;
}

std::string_view rawValue(AdvertOfferType type) {
    switch (type) {
    case AdvertOfferType::cote: return "cote";
    case AdvertOfferType::text: return "text";
    case AdvertOfferType::coteboostee: return "coteboostee";
    }
    return "";
}

namespace {

using Json = platform::JsonValue;
using DecodingError = StrictJsonReader::DecodingError;
using R = StrictJsonReader;

AdvertImageData decodeImage(const Json& json, const std::string& path) {
    AdvertImageData image;
    image.id = R::optionalString(json, "id", path);
    image.path = R::optionalString(json, "path", path);
    // Without "meta" the image has no size record at all; an empty "meta" object gives a record
    // whose width and height are both none.
    if (const Json* meta = R::optionalObject(json, "meta", path)) {
        image.meta = AdvertImageMetaData{R::optionalInt(*meta, "width", path + ".meta"),
                                         R::optionalInt(*meta, "height", path + ".meta")};
    }
    image.alt = R::optionalString(json, "alt", path);
    return image;
}

AdvertOfferData decodeOffer(const Json& json, const std::string& path) {
    AdvertOfferData offer;
    const std::string type = R::requiredString(json, "type", path);
    const auto offerType = advertOfferType(type);
    if (!offerType) throw DecodingError{"dataCorrupted(" + path + ".type: cannot initialize AdvertOfferType from invalid String value " + type + ")"};
    offer.type = *offerType;
    offer.content = R::optionalString(json, "content", path);
    // A missing target is accepted, but one that is present must be known: an unknown text throws
    // and so refuses the whole list.
    if (const auto target = R::optionalString(json, "target", path)) {
        offer.target = advertTargetType(*target);
        if (!offer.target) throw DecodingError{"dataCorrupted(" + path + ".target: cannot initialize AdvertTargetType from invalid String value " + *target + ")"};
    }
    offer.url = R::optionalString(json, "url", path);
    // These fields are not checked against the type. A "cote" without marketId decodes here and
    // ends as an advert without an offer in AdvertsUseCase::outcomeOffer.
    offer.marketId = R::optionalInt(json, "marketId", path);
    offer.outcomePos = R::optionalInt(json, "outcomePos", path);
    offer.price = R::optionalDouble(json, "price", path);
    offer.boostedOddsOfferId = R::optionalInt(json, "boostedOddsOfferId", path);
    offer.beforePrice = R::optionalDouble(json, "beforePrice", path);
    offer.newPrice = R::optionalDouble(json, "newPrice", path);
    return offer;
}

AdvertDataModel decodeAdvert(const Json& json, const std::string& path) {
    if (!json.is_object()) throw R::typeMismatch(path, "Dictionary");
    AdvertDataModel advert;
    advert.id = R::requiredString(json, "id", path);
    advert.text = R::requiredString(json, "title", path);
    if (const Json* asset = R::optionalObject(json, "asset", path)) advert.image = decodeImage(*asset, path + ".asset");
    const auto startDate = R::optionalDate(json, "startDate", path);
    // The date is read as optional, so its absence has to be turned into an error here; endDate
    // may stay none.
    if (!startDate) throw R::keyNotFound(path + ".startDate");
    advert.startDate = *startDate;
    advert.endDate = R::optionalDate(json, "endDate", path);
    const Json* offer = R::optionalObject(json, "offer", path);
    if (!offer) throw R::keyNotFound(path + ".offer");
    advert.offer = decodeOffer(*offer, path + ".offer");
    return advert;
}

}  // namespace

platform::Result<std::vector<AdvertDataModel>, std::string> AdvertDataModel::decodeList(std::string_view body) {
    auto parsed = R::parse(body, kMaxBodyBytes, kMaxDepth);
    if (parsed.isFailure()) return platform::err(std::move(parsed.error()));
    const Json& json = parsed.value();
    if (!json.is_array()) return platform::err(R::typeMismatch("[]", "Array").text);
    // Checked before the reserve, so the feed cannot dictate a larger allocation: 500 elements
    // pass, 501 are refused.
    if (json.size() > kMaxAdverts) {
        return platform::err("dataCorrupted(More than " + std::to_string(kMaxAdverts) + " adverts.)");
    }
    std::vector<AdvertDataModel> adverts;
    adverts.reserve(json.size());
    try {
        for (std::size_t i = 0; i < json.size(); ++i) {
            adverts.push_back(decodeAdvert(json[i], "[" + std::to_string(i) + "]"));
        }
    } catch (const DecodingError& error) {
        // The first bad element ends the loop, and the adverts decoded before it are dropped with
        // the local vector.
        return platform::err(error.text);
    }
    return platform::ok(std::move(adverts));
}

}  // namespace quorva
