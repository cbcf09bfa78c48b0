/*
 * Finds the valid slips that lack a code image, and keeps a shown slip in my bets. For the latter,
 * the stored slip is read by id and visitBetSlip picks the save overload for its game. Each
 * overload maps the slip to its shown form, looks for a copy already kept, and writes a first one
 * only when there is none. The new-bet indicator is raised only after that write succeeds.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesDetailUseCase.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Data/BoostedOddsBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/OddsBettingBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/TombraSportsBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BoostedOddsValidatedBetSlipDomainMapping.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/OddsBettingBetSlipDomainMapping.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsToValidatedBetSlipMapping.h"
#include "app/Utils/Logging/DLog.h"

#include <algorithm>
#include <optional>

namespace quorva {

namespace {

// The keep overloads let completeKeptCopy write back a copy of any game. The result is dropped on
// purpose: completing a code id is not a first copy and must not raise the indicator.
void keep(ValidatedBetSlipRepositoryProtocol& validated, const OddsBettingValidatedBetSlipDomainModel& copy) {
    (void)validated.save(BaseValidatedBetSlipDomainModel{copy});
}

void keep(ValidatedBetSlipRepositoryProtocol& validated, const BoostedOddsValidatedBetSlipDomainModel& copy) {
    (void)validated.save(BaseValidatedBetSlipDomainModel{copy});
}

void keep(ValidatedBetSlipRepositoryProtocol& validated, const TombraSportsValidatedBetSlipDataModel& copy) {
    // Pool copies are written back through the store's list overload, here with a list of one.
    validated.save(std::vector<TombraSportsValidatedBetSlipDataModel>{copy});
}

// The copy the player already keeps, if any; it keeps its lines, dates and results, and only
// its code id may still be completed.
template <typename Copy>
std::optional<Copy> completeKeptCopy(const std::vector<Copy>& kept, const BaseBetSlipDomainModel& model,
                                     ValidatedBetSlipRepositoryProtocol& validated) {
    const auto existing = std::find_if(kept.begin(), kept.end(), [&](const Copy& slip) { return slip.id == model.id(); });
    if (existing == kept.end()) return std::nullopt;
    // Works on a copy, since the list is const and the caller needs the completed slip back.
    auto copy = *existing;
    // Writes only when the slip has a code id that differs from the kept one, so showing the same
    // slip again causes no write, and a slip without a code id never erases a kept one.
    if (model.serviceCartUId() && copy.serviceCartUId != *model.serviceCartUId()) {
        copy.serviceCartUId = *model.serviceCartUId();
        keep(validated, copy);
    }
    return copy;
}

}  // namespace

MyQRCodesDetailUseCase::MyQRCodesDetailUseCase(Dependencies dependencies, DetailDependencies detailDependencies)
    : MyQRCodesUseCase(std::move(dependencies)), m_detail(std::move(detailDependencies)) {}

void MyQRCodesDetailUseCase::generateMissingQRCodes(MyQRCodesRepositoryProtocol::Progress progress) {
    std::vector<std::shared_ptr<BaseBetSlipDomainModel>> missing;
    for (auto& slip : getValidBetSlips()) {
        // The slips are shared, so the generator receives the very objects listed here, not
        // copies.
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
    // The generic lambda receives the concrete stored type, and overload resolution then picks the
    // matching save.
    return visitBetSlip(*stored, [&](const auto& slip) { return save(slip); });
}

MyQRCodesDetailUseCase::SaveResult MyQRCodesDetailUseCase::save(const OddsBettingBetSlipDataModel& stored) {
    const auto model = map(stored);
    // Without a shown form there is nothing to display or keep, so the caller gets a null slip.
    if (!model) return {nullptr, false};

    auto& validated = *m_detail.validatedBetSlipRepository;
    // The lookup must come before the new copy is built, as that one carries today's date and
    // would otherwise take the place of the date already kept.
    if (const auto kept = completeKeptCopy(validated.getOddsBettingValidatedBetSlips(), *model, validated)) {
        // Followed again as kept, so its pending events are followed even when the push vendor
        // only came after the first showing.
        if (m_detail.addOptinEvents) m_detail.addOptinEvents(*kept);
        return {model, false};
    }

    const auto copy = OddsBettingBetSlipDomainMapping::map(*model, m_detail.clock->date());
    // When the write fails the slip is still returned for display, but its events are not
    // followed, because nothing was kept.
    if (!wroteFirstCopy(validated.save(BaseValidatedBetSlipDomainModel{copy}))) return {model, false};
    if (m_detail.addOptinEvents) m_detail.addOptinEvents(copy);
    return {model, true};
}

MyQRCodesDetailUseCase::SaveResult MyQRCodesDetailUseCase::save(const BoostedOddsBetSlipDataModel& stored) {
    const auto model = map(stored);
    if (!model) return {nullptr, false};
    const auto copy = BoostedOddsValidatedBetSlipDomainMapping::map(*model, stored, m_detail.clock->date());
    // The slip is still returned, so it can be shown.
    if (!copy) return {model, false};  // a slip without winnings is not kept

    auto& validated = *m_detail.validatedBetSlipRepository;
    // Only whether a copy exists matters here; unlike odds-betting slips, no events are followed.
    if (completeKeptCopy(validated.getBoostedOddsValidatedBetSlips(), *model, validated)) return {model, false};
    return {model, wroteFirstCopy(validated.save(BaseValidatedBetSlipDomainModel{*copy}))};
}

MyQRCodesDetailUseCase::SaveResult MyQRCodesDetailUseCase::save(const TombraSportsBetSlipDataModel& stored) {
    const auto model = map(stored);
    if (!model) return {nullptr, false};

    auto& validated = *m_detail.validatedBetSlipRepository;
    if (completeKeptCopy(validated.getTombraSportsValidatedBetSlips(), *model, validated)) return {model, false};

    const auto copy = TombraSportsToValidatedBetSlipMapping::map(*model, m_detail.clock->date());
    // The flag is true only for a first copy written now, the same meaning as in the other
    // overloads.
    return {model, wroteFirstCopy(validated.save(BaseValidatedBetSlipDomainModel{copy}))};
}

bool MyQRCodesDetailUseCase::wroteFirstCopy(bool storedNow) {
    // A failed write is logged by the store; the slip is new again the next time it shows.
    if (!storedNow) return false;
    // Set after the write is confirmed, so the badge never announces a bet that was not stored.
    m_detail.newBetIndicatorRepository->setNewBetIndicator(true);
    return true;
}

}  // namespace quorva
