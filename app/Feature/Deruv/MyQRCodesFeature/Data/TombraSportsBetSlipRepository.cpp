/*
 * Turns a new slip into the stored slip model, then hands it on. Saving goes through the codes
 * repository; the reminder and the code need the shown form of the slip, which is mapped from the
 * same model and the grid.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Data/TombraSportsBetSlipRepository.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Data/TombraSportsBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipDomainMapping.h"

namespace quorva {

namespace {

TombraSportsBetSlipDataModel dataModel(const TombraSportsNewBetSlipDataModel& betSlip) {
    return TombraSportsBetSlipDataModel(betSlip.id, betSlip.validityDate, std::nullopt, std::nullopt,
                                        betSlip.creationDate, betSlip.numtirInterne, betSlip.bets);
}

}  // namespace

void TombraSportsBetSlipRepository::save(const TombraSportsNewBetSlipDataModel& betSlip,
                                         platform::WriteTransaction& realm) {
    // The caller's transaction is passed through and neither opened nor committed here.
    m_myQRCodesRepository->save(dataModel(betSlip), realm);
}

void TombraSportsBetSlipRepository::remindAndGenerateCode(const TombraSportsNewBetSlipDataModel& betSlip,
                                                          const TombraSportsGridDataModel& grid) {
    auto slip = dataModel(betSlip);
    const auto domainSlip = TombraSportsBetSlipDomainMapping::map(slip, grid);
    m_betSlipNotificationUseCase->scheduleNotification(*domainSlip);
    // A list of one with no progress callback, so the caller is not told how the generation goes.
    m_myQRCodesRepository->generateQRCodes({domainSlip}, nullptr);
}

}  // namespace quorva
