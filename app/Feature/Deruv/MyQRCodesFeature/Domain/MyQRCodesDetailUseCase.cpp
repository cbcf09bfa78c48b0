#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesDetailUseCase.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Data/BoostedOddsBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/OddsBettingBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/TombraSportsBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BoostedOddsValidatedBetSlipDomainMapping.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/OddsBettingBetSlipDomainMapping.h"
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
    if (const auto boosted = std::dynamic_pointer_cast<BoostedOddsBetSlipDataModel>(stored)) {
        return saveBoostedOddsBetSlip(*boosted);
    }
    if (std::dynamic_pointer_cast<TombraSportsBetSlipDataModel>(stored)) return saveTombraSportsBetSlip(stored);
    if (!std::dynamic_pointer_cast<OddsBettingBetSlipDataModel>(stored)) return {nullptr, false};
    const auto model = std::dynamic_pointer_cast<OddsBettingBetSlipDomainModel>(mapToDomainModel(stored));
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

std::pair<std::shared_ptr<BaseBetSlipDomainModel>, bool> MyQRCodesDetailUseCase::saveBoostedOddsBetSlip(
    const BoostedOddsBetSlipDataModel& stored) {
    const auto model = std::dynamic_pointer_cast<BoostedOddsBetSlipDomainModel>(
        mapToDomainModel(std::make_shared<BoostedOddsBetSlipDataModel>(stored)));
    if (!model) return {nullptr, false};
    const auto copy = BoostedOddsValidatedBetSlipDomainMapping::map(*model, stored, m_detail.clock->date());
    if (!copy) return {model, false};  // a slip without winnings is not kept

    auto& validated = *m_detail.validatedBetSlipRepository;
    if (completeKeptCopy(validated.getBoostedOddsValidatedBetSlips(), *model, validated)) return {model, false};
    (void)validated.save(*copy);
    m_detail.newBetIndicatorRepository->setNewBetIndicator(true);
    return {model, true};
}

std::pair<std::shared_ptr<BaseBetSlipDomainModel>, bool> MyQRCodesDetailUseCase::saveTombraSportsBetSlip(
    const std::shared_ptr<BaseBetSlipDataModel>& stored) {
    const auto model = std::dynamic_pointer_cast<TombraSportsBetSlipDomainModel>(mapToDomainModel(stored));
    if (!model) return {nullptr, false};

    auto& validated = *m_detail.validatedBetSlipRepository;
    if (completeKeptCopy(validated.getTombraSportsValidatedBetSlips(), *model, validated)) return {model, false};

    TombraSportsValidatedBetSlipDataModel copy;
    copy.id = model->id();
    copy.serviceCartUId = model->serviceCartUId().value_or("");
    copy.numtirInterne = model->numtirInterne;
    for (const auto& bet : model->bets) copy.bets.push_back({bet.id, bet.creationDate, bet.quickPickMode, bet.events});
    copy.validationDate = m_detail.clock->date();
    copy.isServiceCartValidated = false;
    (void)validated.save(copy);
    m_detail.newBetIndicatorRepository->setNewBetIndicator(true);
    return {model, true};
}

}  // namespace quorva
