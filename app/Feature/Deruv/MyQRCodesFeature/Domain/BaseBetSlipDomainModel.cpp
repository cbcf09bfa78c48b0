/*
 * Answers the questions that depend on a slip's game by sending the slip through visitBetSlip,
 * which picks the lambda for its concrete type. The printed form is built on those answers, so a
 * new kind of slip needs a branch in both trackingBetType and betsCount.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BaseBetSlipDomainModel.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BoostedOddsBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/OddsBettingBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipDomainModel.h"

namespace quorva {

std::string BaseBetSlipDomainModel::trackingBetType() const {
    // The return types are spelled out because std::visit needs one type from all the branches,
    // and the bare literals would give a const char* beside the string.
    return visitBetSlip(
        *this,
        [](const OddsBettingBetSlipDomainModel& slip) -> std::string {
            switch (slip.betListType) {
            case BetListType::single: return "simple";
            case BetListType::combined: return "combine";
            case BetListType::multiple: return "multiple";
            }
            // Reached only when the type matches none of the cases above.
            return "multiple";
        },
        [](const BoostedOddsBetSlipDomainModel&) -> std::string { return "cotes_boostees"; },
        [](const TombraSportsBetSlipDomainModel& slip) -> std::string { return slip.grid.type.deeplink; });
}

std::size_t BaseBetSlipDomainModel::betsCount() const {
    return visitBetSlip(
        *this, [](const OddsBettingBetSlipDomainModel& slip) { return slip.betList.size(); },
        [](const BoostedOddsBetSlipDomainModel& slip) { return slip.betList.size(); },
        [](const TombraSportsBetSlipDomainModel& slip) { return slip.bets.size(); });
}

std::ostream& operator<<(std::ostream& out, const BaseBetSlipDomainModel& betSlip) {
    // The validity prints as the clock's raw tick count, not as a calendar date.
    out << betSlip.trackingBetType() << " slip " << betSlip.id() << " (valid until "
        << betSlip.validityDate().time_since_epoch().count() << ", " << betSlip.betsCount() << " bets, stake "
        << betSlip.totalStake();
    if (betSlip.serviceCartUId()) out << ", code " << *betSlip.serviceCartUId();
    // An image that is set but empty still prints, as 0 bytes.
    if (betSlip.qrCodeImageData()) out << ", image of " << betSlip.qrCodeImageData()->size() << " bytes";
    return out << ")";
}

}  // namespace quorva
