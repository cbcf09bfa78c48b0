#include "app/Feature/Home/AdvertsFeature/Data/AdvertDataModel.h"

#include "app/Utils/Helpers/IsoDateFormatter.h"

#include "platform/storage/BoundedJson.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace quorva {

std::optional<AdvertOfferType> advertOfferType(std::string_view rawValue) {
    for (const auto type : {AdvertOfferType::cote, AdvertOfferType::text, AdvertOfferType::coteboostee}) {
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
using Error = std::string;

// A decoding failure: what went wrong and where ("[2].offer.type").
struct DecodingError {
    std::string text;
};

// The value under `key`; none when the key is missing or null.
const Json* field(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
}

DecodingError typeMismatch(const std::string& path, const char* expected) {
    return {"typeMismatch(" + std::string(expected) + ", " + path + ")"};
}

DecodingError keyNotFound(const std::string& path) {
    return {"keyNotFound(" + path + ")"};
}

std::optional<std::string> optionalString(const Json& object, const char* key, const std::string& path) {
    const Json* value = field(object, key);
    if (!value) return std::nullopt;
    if (!value->is_string()) throw typeMismatch(path + "." + key, "String");
    return value->get<std::string>();
}

std::string requiredString(const Json& object, const char* key, const std::string& path) {
    auto value = optionalString(object, key, path);
    if (!value) throw keyNotFound(path + "." + key);
    return std::move(*value);
}

std::optional<std::int64_t> optionalInt(const Json& object, const char* key, const std::string& path) {
    const Json* value = field(object, key);
    if (!value) return std::nullopt;
    if (value->is_number_unsigned()) {
        if (value->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            throw DecodingError{"dataCorrupted(" + path + "." + key + ": number does not fit in Int)"};
        }
        return static_cast<std::int64_t>(value->get<std::uint64_t>());
    }
    if (!value->is_number_integer()) throw typeMismatch(path + "." + key, "Int");
    return value->get<std::int64_t>();
}

std::optional<double> optionalDouble(const Json& object, const char* key, const std::string& path) {
    const Json* value = field(object, key);
    if (!value) return std::nullopt;
    if (!value->is_number()) throw typeMismatch(path + "." + key, "Double");
    return value->get<double>();
}

std::optional<platform::Date> optionalDate(const Json& object, const char* key, const std::string& path) {
    const auto text = optionalString(object, key, path);
    if (!text) return std::nullopt;
    const auto date = IsoDateFormatter::date(*text);
    if (!date) throw DecodingError{"dataCorrupted(" + path + "." + key + ": date string does not match format)"};
    return date;
}

const Json* optionalObject(const Json& object, const char* key, const std::string& path) {
    const Json* value = field(object, key);
    if (value && !value->is_object()) throw typeMismatch(path + "." + key, "Dictionary");
    return value;
}

AdvertImageData decodeImage(const Json& json, const std::string& path) {
    AdvertImageData image;
    image.id = optionalString(json, "id", path);
    image.path = optionalString(json, "path", path);
    if (const Json* meta = optionalObject(json, "meta", path)) {
        image.meta = AdvertImageMetaData{optionalInt(*meta, "width", path + ".meta"),
                                         optionalInt(*meta, "height", path + ".meta")};
    }
    image.alt = optionalString(json, "alt", path);
    return image;
}

AdvertOfferData decodeOffer(const Json& json, const std::string& path) {
    AdvertOfferData offer;
    const std::string type = requiredString(json, "type", path);
    const auto offerType = advertOfferType(type);
    if (!offerType) throw DecodingError{"dataCorrupted(" + path + ".type: cannot initialize AdvertOfferType from invalid String value " + type + ")"};
    offer.type = *offerType;
    offer.content = optionalString(json, "content", path);
    if (const auto target = optionalString(json, "target", path)) {
        offer.target = advertTargetType(*target);
        if (!offer.target) throw DecodingError{"dataCorrupted(" + path + ".target: cannot initialize AdvertTargetType from invalid String value " + *target + ")"};
    }
    offer.url = optionalString(json, "url", path);
    offer.marketId = optionalInt(json, "marketId", path);
    offer.outcomePos = optionalInt(json, "outcomePos", path);
    offer.price = optionalDouble(json, "price", path);
    offer.boostedOddsOfferId = optionalInt(json, "boostedOddsOfferId", path);
    offer.beforePrice = optionalDouble(json, "beforePrice", path);
    offer.newPrice = optionalDouble(json, "newPrice", path);
    return offer;
}

AdvertDataModel decodeAdvert(const Json& json, const std::string& path) {
    if (!json.is_object()) throw typeMismatch(path, "Dictionary");
    AdvertDataModel advert;
    advert.id = requiredString(json, "id", path);
    advert.text = requiredString(json, "title", path);
    if (const Json* asset = optionalObject(json, "asset", path)) advert.image = decodeImage(*asset, path + ".asset");
    const auto startDate = optionalDate(json, "startDate", path);
    if (!startDate) throw keyNotFound(path + ".startDate");
    advert.startDate = *startDate;
    advert.endDate = optionalDate(json, "endDate", path);
    const Json* offer = optionalObject(json, "offer", path);
    if (!offer) throw keyNotFound(path + ".offer");
    advert.offer = decodeOffer(*offer, path + ".offer");
    return advert;
}

}  // namespace

platform::Result<std::vector<AdvertDataModel>, std::string> AdvertDataModel::decodeList(std::string_view body) {
    if (body.size() > kMaxBodyBytes) {
        return platform::err("dataCorrupted(The answer is larger than " + std::to_string(kMaxBodyBytes) + " bytes.)");
    }
    auto parsed = platform::BoundedJson::parse(body, kMaxDepth);
    if (parsed.isFailure()) return platform::err("dataCorrupted(The given data was not valid JSON. " + parsed.error() + ")");
    const Json& json = parsed.value();
    if (!json.is_array()) return platform::err(typeMismatch("[]", "Array").text);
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
        return platform::err(error.text);
    }
    return platform::ok(std::move(adverts));
}

}  // namespace quorva
