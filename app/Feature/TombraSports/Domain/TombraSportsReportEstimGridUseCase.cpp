/*
 * Lets the user try picks on a grid, ask for the estimated prizes and copy the picks to the play
 * grid. getEvents supplies the picks to every operation but removeDraft: the stored estimation
 * draft if there is one, else the known results. toggleOutcome writes that draft, estimate sends
 * the picks and maps the answer through mapEstimates, and copyToPlayGrid saves them as a line of
 * the separate play draft.
 */
#include "app/Feature/TombraSports/Domain/TombraSportsReportEstimGridUseCase.h"

#include "app/Feature/TombraSports/Domain/TombraSportsDraftDomainMapping.h"
#include "app/Feature/TombraSports/Domain/TombraSportsReportEstimDraftDomainMapping.h"
#include "platform/core/Uuid.h"
#include "widgetshared/AppConstants.h"

#include <cmath>

namespace quorva {

namespace {

namespace AppConstants = ZNTWidgetCommon::AppConstants;

// The first entry in EUR decides: a value of 12345 with scale 2 gives 123.45. If that entry lacks
// its value or scale there is no amount, and later entries are not tried.
std::optional<double> euros(const std::optional<std::vector<TombraSportsReportEstimAmountDataModel>>& amounts) {
    if (!amounts) return std::nullopt;
    for (const auto& amount : *amounts) {
        if (!amount.currency || *amount.currency != "EUR") continue;
        if (!amount.value || !amount.scale) return std::nullopt;
        return static_cast<double>(*amount.value) / std::pow(10.0, static_cast<double>(*amount.scale));
    }
    return std::nullopt;
}

}  // namespace

TombraSportsReportEstimGridUseCase::TombraSportsReportEstimGridUseCase(
    std::shared_ptr<TombraSportsRepositoryProtocol> tombraSportsRepository,
    std::shared_ptr<TombraSportsReportEstimGridDraftRepositoryProtocol> estimationDraftRepository,
    std::shared_ptr<TombraSportsReportEstimGridRepositoryProtocol> reportEstimatorGridRepository,
    std::shared_ptr<TombraSportsDraftRepositoryProtocol> draftRepository,
    std::shared_ptr<const platform::ClockProtocol> clock)
    : m_tombraSportsRepository(std::move(tombraSportsRepository)),
      m_estimationDraftRepository(std::move(estimationDraftRepository)),
      m_reportEstimatorGridRepository(std::move(reportEstimatorGridRepository)),
      m_draftRepository(std::move(draftRepository)),
      m_clock(std::move(clock)) {}

// A stored draft wins even when it is empty, so a user who has removed every pick does not see the
// results come back. Otherwise each match with a winning outcome is picked with that label, and
// the others have no entry.
std::map<std::int64_t, TombraSportsEventBet> TombraSportsReportEstimGridUseCase::getEvents(
    std::int64_t numTirInterne, const TombraSportsGridDataModel& grid) {
    if (auto stored = storedPicks(numTirInterne)) return std::move(*stored);
    std::map<std::int64_t, TombraSportsEventBet> events;
    for (const auto& event : grid.events.value_or(std::vector<TombraSportsEventDataModel>{})) {
        const auto* winning = event.result ? event.result->winningOutcome() : nullptr;
        if (winning) events.insert_or_assign(event.eventId, TombraSportsEventBet::outcomes({winning->label}));
    }
    return events;
}

std::optional<std::map<std::int64_t, TombraSportsEventBet>> TombraSportsReportEstimGridUseCase::storedPicks(
    std::int64_t numTirInterne) const {
    // Looked up with find because operator[] would insert an empty draft, which getEvents would
    // then prefer to the results.
    const auto& drafts = m_estimationDraftRepository->drafts();
    const auto found = drafts.find(numTirInterne);
    if (found == drafts.end()) return std::nullopt;
    // The picks are returned as a copy, so toggleOutcome can alter them without touching the
    // stored draft until it writes back.
    return found->second.events;
}

std::optional<TombraSportsReportEstimDraftDomainModel> TombraSportsReportEstimGridUseCase::getDraft(
    std::int64_t numTirInterne) {
    const auto grid = m_tombraSportsRepository->getGrid(numTirInterne);
    if (!grid) return std::nullopt;
    return TombraSportsReportEstimDraftDomainMapping::map(*grid, getEvents(numTirInterne, *grid));
}

// Here a match holds one label, unlike on the play grid: with {"1"} picked, "N" replaces it with
// {"N"}, and "N" again removes the entry. An entry without labels is left as it is.
std::optional<TombraSportsReportEstimDraftDomainModel> TombraSportsReportEstimGridUseCase::toggleOutcome(
    std::int64_t numTirInterne, std::int64_t eventId, const std::string& label) {
    const auto grid = m_tombraSportsRepository->getGrid(numTirInterne);
    if (!grid) return std::nullopt;
    auto events = getEvents(numTirInterne, *grid);
    const auto entry = events.find(eventId);
    if (entry == events.end()) {
        events.emplace(eventId, TombraSportsEventBet::outcomes({label}));
    } else if (const auto* labels = entry->second.labels()) {
        if (std::find(labels->begin(), labels->end(), label) != labels->end()) {
            events.erase(entry);
        } else {
            entry->second = TombraSportsEventBet::outcomes({label});
        }
    }
    // The whole set is stored, so the first toggle also turns the pre-picked results into the
    // user's own picks.
    m_estimationDraftRepository->drafts()[numTirInterne] = TombraSportsReportEstimDraftDataModel{events};
    return TombraSportsReportEstimDraftDomainMapping::map(*grid, events);
}

// The errors found before the request are reported through the completion before this method
// returns.
void TombraSportsReportEstimGridUseCase::estimate(std::int64_t numTirInterne, EstimateCompletion completion) {
    const auto grid = m_tombraSportsRepository->getGrid(numTirInterne);
    if (!grid || !grid->poolId) {
        completion(platform::err(TombraSportsReportEstimGridDomainError::notFound));
        return;
    }
    // The picks the grid shows: those made on the estimator, else the results shown pre-picked.
    const auto picks = getEvents(numTirInterne, *grid);
    // Tested ahead of validity, so a grid with no pick at all is reported as notFound and not as
    // invalidDraft.
    if (picks.empty()) {
        completion(platform::err(TombraSportsReportEstimGridDomainError::notFound));
        return;
    }
    if (!TombraSportsReportEstimDraftDomainMapping::map(*grid, picks).isValid) {
        completion(platform::err(TombraSportsReportEstimGridDomainError::invalidDraft));
        return;
    }
    // The list is positional, with one element per match in grid order. Three matches with the
    // second cancelled give {"1"}, no value, {"2"}; skipping the cancelled one would shift the
    // picks after it.
    TombraSportsReportEstimGridRepositoryProtocol::Bets bets;
    for (const auto& event : grid->events.value_or(std::vector<TombraSportsEventDataModel>{})) {
        // Either the match's status or its result can mark it as cancelled, and a pick on such a
        // match is not sent.
        const bool canceled = event.statusId == AppConstants::poolEventStatusCanceled ||
                              (event.result && event.result->isCanceled());
        const auto pick = picks.find(event.eventId);
        const auto* labels = canceled || pick == picks.end() ? nullptr : pick->second.labels();
        bets.push_back(labels ? std::optional(*labels) : std::nullopt);
    }
    m_reportEstimatorGridRepository->estimateReports(
        grid->gameId, *grid->poolId, bets,
        [grid = *grid, completion = std::move(completion)](TombraSportsReportEstimGridDataSourceProtocol::EstimateResult result) {
            completion(mapEstimates(result, grid));
        });
}

TombraSportsReportEstimGridUseCase::EstimateResult TombraSportsReportEstimGridUseCase::mapEstimates(
    const TombraSportsReportEstimGridDataSourceProtocol::EstimateResult& result, const TombraSportsGridDataModel& grid) {
    if (result.isFailure()) {
        return platform::err(result.error() == TombraSportsReportEstimGridDataError::noStatistics
                                 ? TombraSportsReportEstimGridDomainError::noStatistics
                                 : TombraSportsReportEstimGridDomainError::technical);
    }
    const auto eventsCount = static_cast<std::int64_t>(grid.events ? grid.events->size() : 0);
    std::vector<TombraSportsReportEstimDomainModel> estimates;
    estimates.reserve(result.value().size());
    for (const auto& row : result.value()) {
        // With 14 matches, division 1 stands for 14 correct picks and division 3 for 14 - 3 + 1 =
        // 12.
        estimates.push_back(TombraSportsReportEstimDomainModel{eventsCount - row.division + 1, eventsCount,
                                                               row.singleBetCount, euros(row.estimatedAmounts)});
    }
    return platform::ok(std::move(estimates));
}

// Adds the picks to the play draft as a line, creating the draft if none is stored. The estimation
// draft is left in place.
TombraSportsReportEstimGridUseCase::CopyResult TombraSportsReportEstimGridUseCase::copyToPlayGrid(
    std::int64_t numTirInterne) {
    const auto grid = m_tombraSportsRepository->getGrid(numTirInterne);
    if (!grid) return platform::err(TombraSportsReportEstimPlayGridDomainError::notFound);
    // The picks the grid shows, as they are: the play button is what keeps an incomplete
    // estimation off the play grid.
    const auto picks = getEvents(numTirInterne, *grid);
    if (picks.empty()) return platform::err(TombraSportsReportEstimPlayGridDomainError::notFound);

    auto stored = m_draftRepository->getDraft(numTirInterne);
    // Worked out before `stored` is moved from below, as it is needed again to choose between
    // adding and replacing.
    const bool lastHasPicks = stored && !stored->bets.empty() && !stored->bets.back().events.empty();
    // A full draft is refused only if its last line has picks; an empty last line can be replaced
    // without raising the count.
    if (stored && stored->bets.size() >= TombraSportsDraftDomainModel::kMaxBets && lastHasPicks) {
        return platform::err(TombraSportsReportEstimPlayGridDomainError::maxBetsReached);
    }
    TombraSportsBetDataModel bet{platform::makeUuidString(), m_clock->date(), std::nullopt, picks};
    TombraSportsDraftDataModel draft;
    if (!stored) {
        draft = TombraSportsDraftDataModel{grid->numtirInterne, {bet}, bet.id, grid->validityDate};
    } else {
        draft = std::move(*stored);
        if (draft.bets.empty() || lastHasPicks) {
            draft.bets.push_back(bet);
        } else {
            // The replaced line's id goes away with it, which is one reason the selection is set
            // to the new line below.
            draft.bets.back() = bet;
        }
        draft.selectedBetId = bet.id;
    }
    // The draft is saved before it is mapped, so the ids in the answer can be found by the play
    // grid's edits.
    m_draftRepository->saveDraft(draft);
    return platform::ok(TombraSportsDraftDomainMapping::map(draft, *grid));
}

// After this, getEvents falls back to the grid's results.
void TombraSportsReportEstimGridUseCase::removeDraft(std::int64_t numTirInterne) {
    m_estimationDraftRepository->removeDraft(numTirInterne);
}

}  // namespace quorva
