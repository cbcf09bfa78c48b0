#include "app/Feature/PointOfSaleMap/Data/ZNTRetailerDataModel.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace quorva {

namespace {

using Json = nlohmann::json;

bool readText(const Json& object, const char* key, std::string& into) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return false;
    into = found->get<std::string>();
    return true;
}

bool readFlag(const Json& object, const char* key, bool& into) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_boolean()) return false;
    into = found->get<bool>();
    return true;
}

std::optional<double> decimal(const std::string& text) {
    double value = 0;
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<GpsCoordinates> ZNTRetailerDataModel::coordinates() const {
    const auto lat = decimal(latitude);
    const auto lon = decimal(longitude);
    if (!lat || !lon || std::abs(*lat) > 90 || std::abs(*lon) > 180) return std::nullopt;
    return GpsCoordinates{*lat, *lon};
}

std::optional<std::vector<ZNTRetailerDataModel>> ZNTRetailerDataModel::decodeList(std::string_view body) {
    if (body.empty() || body.size() > kMaximumBodySize) return std::nullopt;
    const Json json = Json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_array()) return std::nullopt;
    std::vector<ZNTRetailerDataModel> retailers;
    retailers.reserve(json.size());
    for (const Json& object : json) {
        if (!object.is_object()) return std::nullopt;
        ZNTRetailerDataModel r;
        const bool complete =
            readText(object, "ID", r.id) && readText(object, "ADRESSE", r.address) &&
            readFlag(object, "CENTRE_DE_PAIEMENT", r.paymentCenter) && readText(object, "CX", r.latitude) &&
            readText(object, "CY", r.longitude) && readText(object, "ENSEIGNE", r.name) && readText(object, "FERME", r.close) &&
            readText(object, "HEURE_FERM_MATIN", r.closingHourMorning) && readText(object, "HEURE_FERM_SOIR", r.closingHourNight) &&
            readText(object, "HEURE_OUV_MATIN", r.openingHourMorning) && readText(object, "HEURE_OUV_SOIR", r.openingHourNight) &&
            readFlag(object, "OFFRE_ZARVO", r.zarvoOffer) && readFlag(object, "OFFRE_ZARVO_LIVE", r.zarvoLiveOffer) &&
            readFlag(object, "OFFRE_BORNE_SPORT", r.sportBorneOffer) && readFlag(object, "OFFRE_EN_LIGNE", r.onlineBettingOffer) &&
            readFlag(object, "OFFRE_QUORVA_SPORT", r.quorvaSportOffer) && readFlag(object, "OFFRE_TIRAGE", r.tirageOffer);
        if (!complete) return std::nullopt;
        retailers.push_back(std::move(r));
    }
    return retailers;
}

}  // namespace quorva
