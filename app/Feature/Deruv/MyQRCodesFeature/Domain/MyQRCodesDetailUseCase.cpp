#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesDetailUseCase.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Data/BoostedOddsBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/OddsBettingBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/TombraSportsBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BoostedOddsValidatedBetSlipDomainMapping.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/OddsBettingBetSlipDomainMapping.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsToValidatedBetSlipMapping.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsValidatedBetSlipDomainMapping.h"
#include "app/Utils/Logging/DLog.h"

#include <algorithm>

namespace quorva {

namespace {

// True when the player already keeps a copy of the slip; that copy keeps its lines, dates and
// results, and only its code id may still be completed.
template <typename Copy, typename Repository>
bool completeKeptCopy(const std::vector<Copy>& kept, const BaseBetSlipDomainModel& model, Repository& validated) {
    const auto existing = std::find_if(kept.begin(), kept.end(), [&](const Copy& slip) { return slip.id == model.id(); });
    if (existing == kept.end()) return false;
    if (model.serviceCartUId() && existing->serviceCartUId != *model.serviceCartUId()) {
        auto updated = *existing;
        updated.serviceCartUId = *model.serviceCartUId();
        (void)validated.save(updated);
    }
    return true;
}

}  // namespace

MyQRCodesDetailUseCase::MyQRCodesDetailUseCase(Dependencies dependencies, DetailDependencies detailDependencies)
    : MyQRCodesUseCase(std::move(dependencies)), m_detail(std::move(detailDependencies)) {}

void MyQRCodesDetailUseCase::generateMissingQRCodes(MyQRCodesRepositoryProtocol::Progress progress) {
    std::vector<std::shared_ptr<BaseBetSlipDomainModel>> missing;
    for (auto& slip : getValidBetSlips()) {
        if (!slip->qrCodeImageData()) missing.push_back(slip);
    }
    dependencies().myQRCodesRepository->generateQRCodes(std::move(missing), std::move(progress));
}

std::pair<std::shared_ptr<BaseBetSlipDomainModel>, bool> MyQRCodesDetailUseCase::saveBetSlipToMyBets(
    const std::string& betSlipId) {
    const auto stored = dependencies().myQRCodesRepository->getBetSlip(betSlipId);
    if (!stored) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::myQRCodesDataGet, "Unable to retrieve betSlip with id " + betSlipId);
        return {nullptr, false};
    }
    return visitBetSlip(*stored, [&](const auto& slip) { return save(slip); });
}

MyQRCodesDetailUseCase::SaveResult MyQRCodesDetailUseCase::save(const OddsBettingBetSlipDataModel& stored) {
    const auto model = map(stored);
    if (!model) return {nullptr, false};

    auto& validated = *m_detail.validatedBetSlipRepository;
    if (completeKeptCopy(validated.getOddsBettingValidatedBetSlips(), *model, validated)) return {model, false};

    const auto copy = OddsBettingBetSlipDomainMapping::map(*model, m_detail.clock->date());
    // Decided by the read above: a failed write is logged by the store and tried again next time.
    (void)validated.save(copy);
    if (m_detail.addOptinEvents) m_detail.addOptinEvents(copy);
    m_detail.newBetIndicatorRepository->setNewBetIndicator(true);
    return {model, true};
}

MyQRCodesDetailUseCase::SaveResult MyQRCodesDetailUseCase::save(const BoostedOddsBetSlipDataModel& stored) {
    const auto model = map(stored);
    if (!model) return {nullptr, false};
    const auto copy = BoostedOddsValidatedBetSlipDomainMapping::map(*model, stored, m_detail.clock->date());
    if (!copy) return {model, false};  // a slip without winnings is not kept

    auto& validated = *m_detail.validatedBetSlipRepository;
    if (completeKeptCopy(validated.getBoostedOddsValidatedBetSlips(), *model, validated)) return {model, false};
    (void)validated.save(*copy);
    m_detail.newBetIndicatorRepository->setNewBetIndicator(true);
    return {model, true};
}

MyQRCodesDetailUseCase::SaveResult MyQRCodesDetailUseCase::save(const TombraSportsBetSlipDataModel& stored) {
    const auto model = map(stored);
    if (!model) return {nullptr, false};

    auto& validated = *m_detail.validatedBetSlipRepository;
    if (completeKeptCopy(validated.getTombraSportsValidatedBetSlips(), *model, validated)) return {model, false};

    const auto copy = TombraSportsValidatedBetSlipDomainMapping::mapToData(
        TombraSportsToValidatedBetSlipMapping::map(*model, m_detail.clock->date()));
    (void)validated.save(copy);
    m_detail.newBetIndicatorRepository->setNewBetIndicator(true);
    return {model, true};
}

}  // namespace quorva
