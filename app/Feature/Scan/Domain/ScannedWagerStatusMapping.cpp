/*
 * Reduces the service's status codes to the scanner's few kinds with one switch. It has no default
 * and names every code, so a compiler that warns about unhandled enumerators can point out a new
 * one.
 */
#include "app/Feature/Scan/Domain/ScannedWagerStatusMapping.h"

namespace quorva {

ScannedWagerStatus ScannedWagerStatusMapping::map(const WagerDataModel& sourceObject) {
    using Code = WagerStatusDataModel::Code;
    using Kind = ScannedWagerStatus::Kind;
    switch (sourceObject.wagerStatus.id) {
        // A paid ticket shows as a win just like a payable one. A missing amount becomes a win of
        // 0 cents, so the two can no longer be told apart after this point.
        case Code::gainsPayables:
        case Code::dejaPaye: return ScannedWagerStatus::win(sourceObject.wagerWinningsAmount.value_or(0));
        // With partial results a ticket counts as ongoing whether or not it has winnings so far,
        // and any amount in the answer is dropped.
        case Code::enCours:
        case Code::gainsResultatsPartiels:
        case Code::pasDeGainsResultatsPartiels: return ScannedWagerStatus::of(Kind::ongoing);
        case Code::gainsHorsLimite:
        case Code::dejaPayeGainsHorsLimites:
        case Code::dejaPayeGainsNonDisponible: return ScannedWagerStatus::of(Kind::winWithNoGain);
        case Code::pasDeGains: return ScannedWagerStatus::of(Kind::lose);
        case Code::forclosProvisoire:
        case Code::transactionUnknown:
        case Code::transactionRegularized: return ScannedWagerStatus::of(Kind::expired);
        case Code::transactionCanceled: return ScannedWagerStatus::of(Kind::canceled);
        case Code::productNumAvailableErr: return ScannedWagerStatus::of(Kind::wrongTicket);
        case Code::gainsHorsLimiteResultatsPartiels:
        case Code::badParam:
        case Code::serNoFormatError:
        case Code::unknownCurency:
        case Code::drawInfoNotAvailable:
        case Code::serviceNotOpen:
        case Code::otherTechnicalError:
        case Code::technicalError: return ScannedWagerStatus::of(Kind::error);
    }
    // Not reached for decoded answers, since the decoder refuses numbers outside the enum.
    return ScannedWagerStatus::of(Kind::error);
}

}  // namespace quorva
