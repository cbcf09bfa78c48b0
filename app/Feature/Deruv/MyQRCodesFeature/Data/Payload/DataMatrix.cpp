/*
 * Serializes the cart body of a slip to compact JSON text. The body's toJson builds the outer
 * object and hands its slips to the file-local overloads, which nest from slip to sport details to
 * bets. Optional fields pass through put or putDecimal, so a missing value leaves its key out
 * instead of writing null, while plain fields are written even at their defaults. The functions
 * only read the structs, so a body can be filled in any order before it is serialized.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Payload/DataMatrix.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace quorva {

namespace {

// Whole amounts go out as integers (10, not 10.0); others in their shortest decimal form.
nlohmann::json decimal(double value) {
    // The bound lies just under 2^53, so the cast to a 64-bit integer is exact and cannot
    // overflow. NaN and infinities fail the first test and never reach the cast.
    if (std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 9.0e15) {
        return static_cast<std::int64_t>(value);
    }
    // Fractions such as 48.5 stay doubles. A NaN or infinity also ends here, and the library dumps
    // it as null.
    return value;
}

template <class T>
void put(nlohmann::json& object, const char* key, const std::optional<T>& value) {
    // This tests presence, not truth: an optional holding false, 0 or an empty string still gets
    // its key.
    if (value) object[key] = *value;
}

// Amounts need this variant because put would store the double itself, and 10 would be dumped as
// 10.0.
void putDecimal(nlohmann::json& object, const char* key, const std::optional<double>& value) {
    if (value) object[key] = decimal(*value);
}

nlohmann::json toJson(const Bets& bets) {
    nlohmann::json object = nlohmann::json::object();
    put(object, "sportevent_id", bets.sporteventId);
    put(object, "sportevent_desc", bets.sporteventDesc);
    putDecimal(object, "price", bets.price);
    put(object, "outcome_id", bets.outcomeId);
    put(object, "sport_event_date", bets.sportEventDate);
    return object;
}

nlohmann::json toJson(const SportDetails& details) {
    nlohmann::json object = nlohmann::json::object();
    put(object, "grid_id", details.gridId);
    put(object, "double_count", details.doubleCount);
    put(object, "triple_count", details.tripleCount);
    put(object, "sport_id", details.sportId);
    put(object, "league_id", details.leagueId);
    put(object, "market_type_id", details.marketTypeId);
    putDecimal(object, "base_stake_amount", details.baseStakeAmount);
    put(object, "currency", details.currency);
    put(object, "market_index", details.marketIndex);
    // An empty list is still written, as []; only an absent one drops the key.
    if (details.bets) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& bet : *details.bets) list.push_back(toJson(bet));
        object["bets"] = list;
    }
    put(object, "quickpick_mode", details.quickpickMode);
    return object;
}

nlohmann::json toJson(const Betslips& slip) {
    nlohmann::json object = nlohmann::json::object();
    put(object, "type_id", slip.typeId);
    put(object, "expires_at", slip.expiresAt);
    object["enabled"] = slip.enabled;
    object["type"] = slip.type;
    putDecimal(object, "stake_amount", slip.stakeAmount);
    object["currency"] = slip.currency;
    put(object, "bet_type", slip.betType);
    put(object, "game_name", slip.gameName);
    put(object, "multiple_type", slip.multipleType);
    // Distinct from combi_boost below: this key comes from a plain bool and is written even when
    // false.
    object["combi_bonus"] = slip.boostedOdds;
    put(object, "combi_boost", slip.combiBoost);
    put(object, "combi_boost_scale_id", slip.combiBoostScaleId);
    putDecimal(object, "potential_win_amount", slip.potentialWinAmount);
    if (slip.potentialAdditionalWinnings) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& line : *slip.potentialAdditionalWinnings) {
            // The nature is a literal and line.nature is not read, so a new enum value would need
            // a mapping here.
            list.push_back({{"nature", "combiboost"}, {"amount", decimal(line.amount)}});
        }
        object["potential_additional_winnings"] = list;
    }
    if (slip.sportDetails) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& details : *slip.sportDetails) list.push_back(toJson(details));
        object["sport_details"] = list;
    }
    return object;
}

}  // namespace

// Copies the device values, so later changes to the device do not reach this body.
DataMatrix::DataMatrix(const DataMatrixDevice& device)
    : deviceType(device.isTablet ? "tablette/ios" : "mobile/ios"),
      deviceId(device.identifierForVendor),
      deviceAdvertisersId(device.advertisingIdentifier) {}

std::string DataMatrix::toJson() const {
    nlohmann::json object = nlohmann::json::object();
    put(object, "datamatrix_content", datamatrixContent);
    object["created_by_app"] = createdByApp;
    object["status"] = status;
    object["device_type"] = deviceType;
    put(object, "device_id", deviceId);
    object["device_advertisers_id"] = deviceAdvertisersId;
    if (betslips) {
        nlohmann::json list = nlohmann::json::array();
        // The qualification is needed because the member toJson hides the free overloads inside
        // this method.
        for (const auto& slip : *betslips) list.push_back(quorva::toJson(slip));
        object["betslips"] = list;
    }
    if (rgpdConsents) {
        // Once consents are present, all five flags are written, refusals included as false.
        object["rgpd_consents"] = {{"optin_measure", rgpdConsents->optinMeasure},
                                   {"optin_advertising", rgpdConsents->optinAdvertising},
                                   {"optin_push", rgpdConsents->optinPush},
                                   {"optin_personalization", rgpdConsents->optinPersonalization},
                                   {"optin_social", rgpdConsents->optinSocial}};
    }
    // Texts from the offer may hold invalid UTF-8; replace rather than fail the whole body.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace quorva
