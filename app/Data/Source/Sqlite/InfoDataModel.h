#pragma once

namespace quorva {

// The one row of the offer database's info table: commercial limits published with the offer.
struct InfoDataModel {
    double boostMinimumPrice = 0;
    double boostAdditionalWinningLimit = 0;
    bool isBoostEnabled = false;
    double betcomponentMinGlobalPrice = 0;
    double betcomponentMaxGlobalPrice = 0;
    double betcomponentMaxPotentialWin = 0;

    bool operator==(const InfoDataModel&) const = default;
};

}  // namespace quorva
