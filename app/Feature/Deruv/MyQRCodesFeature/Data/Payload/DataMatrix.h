#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The JSON body posted to the remote cart service for one bet slip. Absent optionals are left
// out of the JSON; decimals are written in their shortest exact decimal form (10, 48.5, 2.31).

// An extra winnings line; its only nature is "combiboost".
struct CartAdditionalWinningsDataModel {
    enum class Nature { combiboost };
    Nature nature = Nature::combiboost;
    double amount = 0;
    bool operator==(const CartAdditionalWinningsDataModel&) const = default;
};

struct RGPDConsents {
    bool optinMeasure = false;
    bool optinAdvertising = false;
    bool optinPush = false;
    bool optinPersonalization = false;
    bool optinSocial = false;
    bool operator==(const RGPDConsents&) const = default;
};

struct Bets {
    std::optional<std::int64_t> sporteventId;
    std::optional<std::string> sporteventDesc;
    std::optional<double> price;
    std::optional<std::int64_t> outcomeId;
    std::optional<std::string> sportEventDate;
    bool operator==(const Bets&) const = default;
};

struct SportDetails {
    std::optional<std::int64_t> gridId;
    std::optional<std::int64_t> doubleCount;
    std::optional<std::int64_t> tripleCount;
    std::optional<std::int64_t> sportId;
    std::optional<std::int64_t> leagueId;
    std::optional<std::int64_t> marketTypeId;
    std::optional<double> baseStakeAmount;
    std::optional<std::string> currency;
    std::optional<std::int64_t> marketIndex;
    std::optional<std::vector<Bets>> bets;
    std::optional<std::string> quickpickMode;
    bool operator==(const SportDetails&) const = default;
};

struct Betslips {
    std::optional<std::int64_t> typeId;
    std::optional<std::string> expiresAt;
    bool enabled = true;
    std::string type = "sport";
    std::optional<double> stakeAmount;
    std::string currency = "eur";
    std::optional<std::string> betType;
    std::optional<std::string> gameName;
    std::optional<std::string> multipleType;
    bool boostedOdds = false;  // written as "combi_bonus"
    std::optional<bool> combiBoost;
    std::optional<std::string> combiBoostScaleId;
    std::optional<double> potentialWinAmount;
    std::optional<std::vector<CartAdditionalWinningsDataModel>> potentialAdditionalWinnings;
    std::optional<std::vector<SportDetails>> sportDetails;
    bool operator==(const Betslips&) const = default;
};

// What the body says about the device it comes from, read anew for every body.
struct DataMatrixDevice {
    bool isTablet = false;
    std::optional<std::string> identifierForVendor;  // UUID text; absent when the platform gives none
    std::string advertisingIdentifier = "00000000-0000-0000-0000-000000000000";
    bool operator==(const DataMatrixDevice&) const = default;
};

struct DataMatrix {
    explicit DataMatrix(const DataMatrixDevice& device);

    std::optional<std::string> datamatrixContent;
    std::string createdByApp = "qsznt_ios";
    std::string status = "pending";
    std::string deviceType;
    std::optional<std::string> deviceId;
    std::string deviceAdvertisersId;
    std::optional<std::vector<Betslips>> betslips;
    std::optional<RGPDConsents> rgpdConsents;

    bool operator==(const DataMatrix&) const = default;

    std::string toJson() const;
};

}  // namespace quorva
