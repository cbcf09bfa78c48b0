/*
 * Copies freshly read results into the stored slips. Each update follows the same path: load the
 * slips, look up their results or grids, change the loaded copies, then save them in one call if
 * there is something to write. The three updates share the slip repository but don't depend on
 * each other's outcome, so a failed read in one leaves the others to run.
 */
#include "app/Feature/Deruv/MyBetsFeature/Domain/UpdateMyBetsUseCase.h"

#include <algorithm>

namespace quorva {

namespace {

// The results row of the bet's outcome: by event, then market, then the first row at the
// bet's outcome position.
const OutcomeResultDataModel* outcomeRow(const EventResultDataModel& event, const OddsBettingValidatedBetDomainModel& bet) {
    // The position is looked for within the bet's own market, because the same position can occur
    // in several markets of an event.
    const auto market = event.outcomeResults.find(bet.marketId);
    if (market == event.outcomeResults.end()) return nullptr;
    const auto row = std::find_if(market->second.begin(), market->second.end(),
                                  [&](const OutcomeResultDataModel& r) { return r.position == bet.outcomePos; });
    return row == market->second.end() ? nullptr : &*row;
}

}  // namespace

UpdateMyBetsUseCase::UpdateMyBetsUseCase(std::shared_ptr<MyBetsResultRepositoryProtocol> myBetsResultRepository,
                                         std::shared_ptr<ValidatedBetSlipRepositoryProtocol> validatedBetSlipRepository,
                                         std::shared_ptr<MyBetsTombraSportsGridRepositoryProtocol> tombraSportsRepository,
                                         std::shared_ptr<const ServerDateRepositoryProtocol> serverDateRepository)
    : m_myBetsResultRepository(std::move(myBetsResultRepository)),
      m_validatedBetSlipRepository(std::move(validatedBetSlipRepository)),
      m_tombraSportsRepository(std::move(tombraSportsRepository)),
      m_serverDateRepository(std::move(serverDateRepository)) {}

void UpdateMyBetsUseCase::updateMyBets() {
    updateOddsBettingResults();
    updateBoostedOddsResults();
    updateTombraSportsResults();
}

void UpdateMyBetsUseCase::updateOddsBettingResults() {
    auto slips = m_validatedBetSlipRepository->getOddsBettingValidatedBetSlips();
    // A set, so a market played on several slips is asked for once.
    std::set<std::int64_t> marketIds;
    for (const auto& slip : slips) {
        for (const auto& bet : slip.betList) marketIds.insert(bet.marketId);
    }
    const auto events = m_myBetsResultRepository->getOutcomeResults(marketIds);
    // Leaving before any change keeps the results already stored when the read fails.
    if (events.isFailure()) return;

    // Read once, so all results written by this pass carry the same date.
    const auto now = m_serverDateRepository->serverNow();
    bool changed = false;
    for (auto& slip : slips) {
        for (auto& bet : slip.betList) {
            const auto event = events.value().find(bet.eventId);
            if (event == events.value().end()) continue;
            const auto* row = outcomeRow(event->second, bet);
            if (!row) continue;
            // A first result, a corrected outcome or a changed score counts as a difference. An
            // unchanged bet keeps its result object, with its id and lastUpdated; for example, won
            // with the same score as before is skipped.
            const bool differs = !bet.result || bet.result->outcomeResult != row->result ||
                                 bet.result->score != event->second.score;
            if (!differs) continue;
            // The new result replaces the old one whole and carries no id, as it has not been
            // stored yet.
            bet.result = ValidatedBetResultDomainModel{std::nullopt, row->result, now, event->second.score};
            changed = true;
        }
    }
    if (changed) m_validatedBetSlipRepository->save(slips);
}

void UpdateMyBetsUseCase::updateBoostedOddsResults() {
    auto slips = m_validatedBetSlipRepository->getBoostedOddsValidatedBetSlips();
    std::set<std::int64_t> boostedOddsIds;
    for (const auto& slip : slips) {
        for (const auto& bet : slip.betList) boostedOddsIds.insert(bet.marketBonusId);
    }
    const auto results = m_myBetsResultRepository->getBoostedOddsResults(boostedOddsIds);
    if (results.isFailure()) return;

    const auto now = m_serverDateRepository->serverNow();
    bool found = false;
    for (auto& slip : slips) {
        for (auto& bet : slip.betList) {
            const auto result = results.value().find(bet.marketBonusId);
            // A bet without a row keeps whatever result it had.
            if (result == results.value().end()) continue;
            // Boosted results carry no score, hence the empty last field.
            bet.result = ValidatedBetResultDomainModel{std::nullopt, result->second.result, now, std::nullopt};
            found = true;
        }
    }
    if (found) m_validatedBetSlipRepository->save(slips);
}

void UpdateMyBetsUseCase::updateTombraSportsResults() {
    std::vector<TombraSportsValidatedBetSlipDataModel> resulted;
    // Taken by value, so the slip can be stamped and then moved into the list to save.
    for (auto slip : m_validatedBetSlipRepository->getTombraSportsValidatedBetSlips()) {
        // Skipping stamped slips keeps the first date; stamping again on each run would keep
        // pushing back the expiry that is counted from it.
        if (slip.resultedDate) continue;
        const auto grid = m_tombraSportsRepository->getGrid(slip.numtirInterne);
        if (!grid || !grid->statusRef) continue;
        slip.resultedDate = m_serverDateRepository->serverNow();
        resulted.push_back(std::move(slip));
    }
    if (!resulted.empty()) m_validatedBetSlipRepository->save(resulted);
}

}  // namespace quorva
