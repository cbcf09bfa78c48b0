/*
 * Writes a stored slip as one line of text. The wording that depends on the game is chosen through
 * visitBetSlip, then the id, validity and optional code kept by the base class are appended.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Data/BaseBetSlipDataModel.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Data/BoostedOddsBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/OddsBettingBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/TombraSportsBetSlipDataModel.h"

namespace quorva {

std::ostream& operator<<(std::ostream& out, const BaseBetSlipDataModel& betSlip) {
    visitBetSlip(
        betSlip,
        [&](const OddsBettingBetSlipDataModel& slip) {
            out << "stored odds-betting slip of " << slip.betList.size() << " bets";
        },
        [&](const BoostedOddsBetSlipDataModel& slip) {
            out << "stored boosted-odds slip of " << slip.betList.size() << " bets";
        },
        [&](const TombraSportsBetSlipDataModel& slip) {
            out << "stored pool-game slip of draw " << slip.numtirInterne << ", " << slip.bets.size() << " lines";
        });
    // The validity is printed as the clock's raw tick count since its epoch, not as a calendar
    // date.
    out << " " << betSlip.id() << " (valid until " << betSlip.validityDate().time_since_epoch().count();
    if (betSlip.serviceCartUId()) out << ", code " << *betSlip.serviceCartUId();
    return out << ")";
}

}  // namespace quorva
