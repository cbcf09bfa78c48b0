/*
 * Decodes the retailer search's JSON body, all or nothing. decodeList() checks the size, parses
 * within a depth limit, then reads each object key by key; the first fault ends the decoding, and
 * its text goes to the caller. Latitude and longitude stay text until coordinates() is called.
 */
#include "app/Feature/PointOfSaleMap/Data/ZNTRetailerDataModel.h"

#include "platform/storage/BoundedJson.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace quorva {

namespace {

using Json = nlohmann::json;

// Each reader names what it found wrong, as the decoder's error the search logs.
bool readText(const Json& object, const char* key, std::string& into, std::string& error) {
    // A key present with a null value is found, so it fails below as a type mismatch and not as a
    // missing key.
    const auto found = object.find(key);
    if (found == object.end()) {
        error = std::string("keyNotFound \"") + key + "\"";
        return false;
    }
    if (!found->is_string()) {
        error = std::string("typeMismatch \"") + key + "\": expected a string, found " + found->type_name();
        return false;
    }
    into = found->get<std::string>();
    return true;
}

bool readFlag(const Json& object, const char* key, bool& into, std::string& error) {
    const auto found = object.find(key);
    if (found == object.end()) {
        error = std::string("keyNotFound \"") + key + "\"";
        return false;
    }
    // Only JSON true and false pass; 0, 1 or "true" in quotes are mismatches.
    if (!found->is_boolean()) {
        error = std::string("typeMismatch \"") + key + "\": expected a boolean, found " + found->type_name();
        return false;
    }
    into = found->get<bool>();
    return true;
}

// Takes the text as it stands, with a point as decimal mark: "48.85" passes, while "48,85", "
// 48.85" and an empty text give nothing.
std::optional<double> decimal(const std::string& text) {
    double value = 0;
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

// Text that is no number, or is out of range, costs this retailer its coordinates but not its
// place in the list. The limits themselves are accepted, so a latitude of 90 is valid.
std::optional<GpsCoordinates> ZNTRetailerDataModel::coordinates() const {
    const auto lat = decimal(latitude);
    const auto lon = decimal(longitude);
    if (!lat || !lon || std::abs(*lat) > 90 || std::abs(*lon) > 180) return std::nullopt;
    return GpsCoordinates{*lat, *lon};
}

std::optional<std::vector<ZNTRetailerDataModel>> ZNTRetailerDataModel::decodeList(std::string_view body, std::string* error) {
    std::string reason;
    // The caller may pass no error string. On success the string is left untouched, so it means
    // something only when the result is empty.
    auto fail = [&](std::string text) -> std::optional<std::vector<ZNTRetailerDataModel>> {
        if (error) *error = std::move(text);
        return std::nullopt;
    };
    if (body.empty()) return fail("dataCorrupted: the body is empty");
    // Checked before parsing, so that an oversized body costs no parsing work.
    if (body.size() > kMaximumBodySize) {
        return fail("dataCorrupted: the body has " + std::to_string(body.size()) + " bytes, more than " +
                    std::to_string(kMaximumBodySize));
    }
    auto parsed = platform::BoundedJson::parse(body, kMaximumDepth);
    if (parsed.isFailure()) return fail("dataCorrupted: " + parsed.error());
    const Json json = std::move(parsed.value());
    // An empty array passes and gives an empty list, which differs from the nullopt of a failure.
    if (!json.is_array()) return fail(std::string("typeMismatch: expected an array, found ") + json.type_name());
    std::vector<ZNTRetailerDataModel> retailers;
    retailers.reserve(json.size());
    for (std::size_t index = 0; index < json.size(); ++index) {
        const Json& object = json[index];
        const std::string at = " at index " + std::to_string(index);
        if (!object.is_object()) return fail(std::string("typeMismatch: expected an object, found ") + object.type_name() + at);
        ZNTRetailerDataModel r;
        // The chain stops at the first key that fails, so `reason` names that one alone: with both
        // ADRESSE and CX missing, only ADRESSE is reported. Keys not read here are ignored.
        const bool complete =
            readText(object, "ID", r.id, reason) && readText(object, "ADRESSE", r.address, reason) &&
            readFlag(object, "CENTRE_DE_PAIEMENT", r.paymentCenter, reason) && readText(object, "CX", r.latitude, reason) &&
            readText(object, "CY", r.longitude, reason) && readText(object, "ENSEIGNE", r.name, reason) &&
            readText(object, "FERME", r.close, reason) && readText(object, "HEURE_FERM_MATIN", r.closingHourMorning, reason) &&
            readText(object, "HEURE_FERM_SOIR", r.closingHourNight, reason) &&
            readText(object, "HEURE_OUV_MATIN", r.openingHourMorning, reason) &&
            readText(object, "HEURE_OUV_SOIR", r.openingHourNight, reason) &&
            readFlag(object, "OFFRE_ZARVO", r.zarvoOffer, reason) && readFlag(object, "OFFRE_ZARVO_LIVE", r.zarvoLiveOffer, reason) &&
            readFlag(object, "OFFRE_BORNE_SPORT", r.sportBorneOffer, reason) &&
            readFlag(object, "OFFRE_EN_LIGNE", r.onlineBettingOffer, reason) &&
            readFlag(object, "OFFRE_QUORVA_SPORT", r.quorvaSportOffer, reason) && readFlag(object, "OFFRE_TIRAGE", r.tirageOffer, reason);
        // One incomplete object discards the retailers already read. The message then reads, for
        // example, keyNotFound "CX" at index 3, counted from zero.
        if (!complete) return fail(reason + at);
        retailers.push_back(std::move(r));
    }
    return retailers;
}

}  // namespace quorva
