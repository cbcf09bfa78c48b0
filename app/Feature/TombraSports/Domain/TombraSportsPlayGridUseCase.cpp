/*
 * Edits the draft of lines built on one grid, then turns it into a bet slip. The edit methods find
 * a line by its id inside a callback given to changeDraft, which saves the draft and maps it again
 * through getDraft. getDraft has to come first for a grid, since the edits work on a stored draft
 * and do not create one. validate checks the grid's status and hands an open grid to
 * createBetSlip. A quick pick goes out through its repository and comes back into the draft in
 * applyQuickPick. The object itself holds no draft between calls.
 */
#include "app/Feature/TombraSports/Domain/TombraSportsPlayGridUseCase.h"

#include "app/Feature/TombraSports/Domain/TombraSportsDraftDomainMapping.h"
#include "platform/core/Uuid.h"

#include <algorithm>

namespace quorva {

namespace {

// The pointer aims into draft.bets, so it holds until that vector grows or shrinks; null means no
// line has this id.
TombraSportsBetDataModel* findBet(TombraSportsDraftDataModel& draft, const std::string& betId) {
    const auto found = std::find_if(draft.bets.begin(), draft.bets.end(), [&](const auto& bet) { return bet.id == betId; });
    return found == draft.bets.end() ? nullptr : &*found;
}

}  // namespace

TombraSportsPlayGridUseCase::TombraSportsPlayGridUseCase(
    std::shared_ptr<TombraSportsRepositoryProtocol> repository,
    std::shared_ptr<TombraSportsDraftRepositoryProtocol> draftRepository,
    std::shared_ptr<TombraSportsBetSlipRepositoryProtocol> betSlipRepository,
    std::shared_ptr<TombraSportsQuickPickRepositoryProtocol> quickPickRepository,
    std::shared_ptr<TombraSportsTrackingRepositoryProtocol> trackingRepository,
    std::shared_ptr<const platform::ClockProtocol> clock)
    : m_repository(std::move(repository)),
      m_draftRepository(std::move(draftRepository)),
      m_betSlipRepository(std::move(betSlipRepository)),
      m_quickPickRepository(std::move(quickPickRepository)),
      m_trackingRepository(std::move(trackingRepository)),
      m_clock(std::move(clock)) {}

// Every call makes a fresh id and creation date, so a line added, duplicated or put in for a
// removed one can be told apart from the others.
TombraSportsBetDataModel TombraSportsPlayGridUseCase::newBet() const {
    return TombraSportsBetDataModel{platform::makeUuidString(), m_clock->date(), std::nullopt, {}};
}

std::optional<TombraSportsGridDataModel> TombraSportsPlayGridUseCase::offerGrid(std::int64_t numtirInterne) {
    // The offer database whatever the grid's status and end date.
    return m_repository->getGrid(numtirInterne, TombraSportsGridStatusRequest::open());
}

// Without a grid on offer the answer is empty and nothing is written. A stored draft that has
// lines is mapped as it is; one without lines is replaced whole.
std::optional<TombraSportsDraftDomainModel> TombraSportsPlayGridUseCase::getDraft(std::int64_t numtirInterne) {
    const auto grid = offerGrid(numtirInterne);
    if (!grid) return std::nullopt;
    if (auto stored = m_draftRepository->getDraft(numtirInterne); stored && !stored->bets.empty()) {
        return TombraSportsDraftDomainMapping::map(*stored, *grid);
    }
    TombraSportsDraftDataModel draft{numtirInterne, {newBet()}, {}, grid->validityDate};
    draft.selectedBetId = draft.bets.front().id;
    // Saved before it is returned, because the line's id is generated here and later edits look
    // that id up in the store.
    m_draftRepository->saveDraft(draft);
    return TombraSportsDraftDomainMapping::map(draft, *grid);
}

// An empty answer has three causes: no stored draft, a change that returned false, or a grid no
// longer on offer when getDraft runs. In the last case the change has already been saved.
std::optional<TombraSportsDraftDomainModel> TombraSportsPlayGridUseCase::changeDraft(
    std::int64_t numtirInterne, const std::function<bool(TombraSportsDraftDataModel&)>& change) {
    auto draft = m_draftRepository->getDraft(numtirInterne);
    if (!draft || !change(*draft)) return std::nullopt;
    m_draftRepository->saveDraft(*draft);
    return getDraft(numtirInterne);
}

// A match can hold several labels here. From no entry, "1" gives {"1"}, then "N" gives {"1", "N"},
// then "1" again gives {"N"}, and a second "N" removes the entry.
std::optional<TombraSportsDraftDomainModel> TombraSportsPlayGridUseCase::toggleOutcome(std::int64_t numtirInterne,
                                                                                       const std::string& betId,
                                                                                       std::int64_t eventId,
                                                                                       const std::string& label) {
    return changeDraft(numtirInterne, [&](TombraSportsDraftDataModel& draft) {
        auto* bet = findBet(draft, betId);
        if (!bet) return false;
        const auto entry = bet->events.find(eventId);
        if (entry == bet->events.end()) {
            bet->events.emplace(eventId, TombraSportsEventBet::outcomes({label}));
            return true;
        }
        auto* picked = std::get_if<TombraSportsEventBet::Outcomes>(&entry->second.value);
        if (!picked) return true;  // a cancelled match keeps its entry
        auto& labels = picked->labels;
        const auto found = std::find(labels.begin(), labels.end(), label);
        if (found == labels.end()) {
            labels.push_back(label);
        } else if (labels.size() == 1) {
            // The last label takes the whole entry with it, so that a match without a pick is
            // absent from the map rather than present with an empty list; code that counts entries
            // relies on this.
            bet->events.erase(entry);
        } else {
            labels.erase(found);
        }
        return true;
    });
}

// Unlike getDraft, this creates nothing when no draft is stored. It answers with nothing, so the
// draft is not mapped again.
void TombraSportsPlayGridUseCase::selectBet(std::int64_t numtirInterne, const std::string& betId) {
    auto draft = m_draftRepository->getDraft(numtirInterne);
    if (!draft) return;
    draft->selectedBetId = betId;
    m_draftRepository->saveDraft(*draft);
}

std::optional<TombraSportsDraftDomainModel> TombraSportsPlayGridUseCase::addBet(std::int64_t numtirInterne) {
    return changeDraft(numtirInterne, [this](TombraSportsDraftDataModel& draft) {
        // The new line goes to the end and the selected line stays the same.
        draft.bets.push_back(newBet());
        return true;
    });
}

std::optional<TombraSportsDraftDomainModel> TombraSportsPlayGridUseCase::removeBet(std::int64_t numtirInterne,
                                                                                   const std::string& betId) {
    return changeDraft(numtirInterne, [&](TombraSportsDraftDataModel& draft) {
        auto* bet = findBet(draft, betId);
        if (!bet) return false;
        // The pointer's distance from the start of the vector gives the index to erase: with lines
        // A, B and C, removing B erases at offset 1. The pointer must not be used after this.
        draft.bets.erase(draft.bets.begin() + (bet - draft.bets.data()));
        // A draft keeps at least one line, so removing the last one leaves a new empty line with
        // its own id.
        if (draft.bets.empty()) draft.bets.push_back(newBet());
        return true;
    });
}

std::optional<TombraSportsDraftDomainModel> TombraSportsPlayGridUseCase::duplicateBet(std::int64_t numtirInterne,
                                                                                      const std::string& betId) {
    return changeDraft(numtirInterne, [&](TombraSportsDraftDataModel& draft) {
        const auto* bet = findBet(draft, betId);
        if (!bet) return false;
        // The copy takes the picks alone: it has its own id and date, and the source line's quick
        // pick mode is not carried over. The picks are copied before push_back, which may move the
        // vector's storage and leave `bet` dangling.
        auto copy = newBet();
        copy.events = bet->events;
        draft.bets.push_back(std::move(copy));
        return true;
    });
}

// An open grid goes on to the slip. For any other status the draft is deleted first, then the
// error tells a cancelled or unknown grid from one that is merely over.
TombraSportsPlayGridUseCase::ValidationResult TombraSportsPlayGridUseCase::validate(std::int64_t numtirInterne) {
    const auto status = m_repository->getGridStatus(numtirInterne);
    if (status == TombraSportsGridStatusDomainModel::open) {
        const auto draft = m_draftRepository->getDraft(numtirInterne);
        const auto grid = offerGrid(numtirInterne);
        // The draft, if there is one, stays stored on this path.
        if (!draft || !grid) return platform::err(TombraSportsGridValidationError::expired);
        return createBetSlip(*draft, *grid);
    }
    m_draftRepository->deleteDraft(numtirInterne);
    if (!status || status == TombraSportsGridStatusDomainModel::canceled) {
        return platform::err(TombraSportsGridValidationError::cancelled);
    }
    return platform::err(TombraSportsGridValidationError::expired);
}

TombraSportsPlayGridUseCase::ValidationResult TombraSportsPlayGridUseCase::createBetSlip(
    const TombraSportsDraftDataModel& draft, const TombraSportsGridDataModel& grid) {
    // Mapped while the draft is still at hand: the slip is built from it, and the tracking call
    // below reads its deeplink and total stake once the stored draft is gone.
    const auto domainDraft = TombraSportsDraftDomainMapping::map(draft, grid);
    const auto slip = TombraSportsDraftDomainMapping::mapToBetSlip(domainDraft, m_clock->date());
    // The slip shares its lines with the draft: it is written first, so the draft's deletion
    // leaves them, and both go in one write, so a failure leaves no slip and the draft whole.
    const auto written = m_draftRepository->deleteDraft(
        grid.numtirInterne, [&](platform::WriteTransaction& realm) { m_betSlipRepository->save(slip, realm); });
    if (written.isFailure()) return platform::err(TombraSportsGridValidationError::technical);
    // Reached after a successful write, so no reminder, code or tracking exists for a slip that
    // was not stored.
    m_betSlipRepository->remindAndGenerateCode(slip, grid);
    m_trackingRepository->trackGeneratedCode(domainDraft.grid.type.deeplink, domainDraft.summary.totalStake);
    return platform::ok();
}

// The completion runs before this method returns when the grid or its pool is missing; otherwise
// it runs when the repository answers.
void TombraSportsPlayGridUseCase::quickPick(std::int64_t numtirInterne, const std::string& betId,
                                            const TombraSportsQuickPickMode& mode, QuickPickCompletion completion) {
    auto grid = offerGrid(numtirInterne);
    if (!grid || !grid->poolId) {
        completion(platform::err(TombraSportsQuickPickDomainError::notFound));
        return;
    }
    // The pending request holds a weak reference, so it does not keep the use case alive.
    std::weak_ptr<TombraSportsPlayGridUseCase> weakSelf = weak_from_this();
    // Both ids are copied out first because the lambda below moves the grid away in the same call,
    // and the order in which arguments are evaluated is not fixed.
    const auto gameId = grid->gameId;
    const auto poolId = *grid->poolId;
    m_quickPickRepository->quickPick(
        gameId, poolId, mode,
        [weakSelf, betId, mode, numtirInterne, grid = std::move(*grid), completion = std::move(completion)](
            TombraSportsQuickPickRemoteDataSourceProtocol::QuickPickResult result) {
            // Errors are translated before the use case is locked, so the caller gets the real
            // cause even if the use case is gone.
            if (result.isFailure()) {
                completion(platform::err(result.error() == TombraSportsQuickPickDataError::notEnoughWagers
                                             ? TombraSportsQuickPickDomainError::notEnoughWagers
                                             : TombraSportsQuickPickDomainError::technical));
                return;
            }
            auto self = weakSelf.lock();
            if (!self) {
                completion(platform::err(TombraSportsQuickPickDomainError::technical));
                return;
            }
            completion(self->applyQuickPick(result.value().marks, betId, mode, grid, numtirInterne));
        });
}

TombraSportsPlayGridUseCase::QuickPickResult TombraSportsPlayGridUseCase::applyQuickPick(
    const std::vector<std::vector<std::string>>& marks, const std::string& betId, const TombraSportsQuickPickMode& mode,
    const TombraSportsGridDataModel& grid, std::int64_t numtirInterne) {
    // Read again at answer time, since the draft may have been edited, or the line removed, while
    // the request was running.
    auto draft = m_draftRepository->getDraft(numtirInterne);
    auto* bet = draft ? findBet(*draft, betId) : nullptr;
    if (!bet) return platform::err(TombraSportsQuickPickDomainError::notFound);
    bet->quickPickMode = mode;
    const auto eventCount = grid.events ? grid.events->size() : 0;
    // With marks {"1"}, {}, {"N", "2"} on three matches, the first and third entries are replaced
    // and the second keeps its pick. With only two matches the loop ends before the third list.
    for (std::size_t j = 0; j < marks.size() && j < eventCount; ++j) {
        if (marks[j].empty()) continue;
        bet->events.insert_or_assign((*grid.events)[j].eventId, TombraSportsEventBet::outcomes(marks[j]));
    }
    // `bet` points into this draft, so saving the draft stores the new picks and the mode
    // together.
    m_draftRepository->saveDraft(*draft);
    auto answer = getDraft(numtirInterne);
    if (!answer) return platform::err(TombraSportsQuickPickDomainError::technical);
    return platform::ok(std::move(*answer));
}

}  // namespace quorva
