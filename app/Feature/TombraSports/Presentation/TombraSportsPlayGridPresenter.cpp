/*
 * Carries the player's actions on a grid to the use case, maps the draft that comes back and hands
 * the record to the view. Actions that put another line on screen show it first and store the
 * choice on a later turn of the main queue; m_pendingSelection covers the time between. Quick
 * picks answer through a callback behind a loader, while the other actions get their result at
 * once. The view may be absent at any moment, so it is tested before each use, and the coordinator
 * is held weakly.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridPresenter.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridPresentationMapping.h"
#include "app/Utils/Resources/R.h"

#include <algorithm>

namespace quorva {

TombraSportsPlayGridPresenter::TombraSportsPlayGridPresenter(
    std::shared_ptr<TombraSportsPlayGridUseCaseProtocol> useCase,
    std::shared_ptr<TombraSportsTrackingUseCaseProtocol> trackingUseCase,
    std::shared_ptr<platform::DispatchQueueProtocol> mainQueue)
    : m_useCase(std::move(useCase)), m_trackingUseCase(std::move(trackingUseCase)), m_mainQueue(std::move(mainQueue)) {}

TombraSportsPlayGridUIModel TombraSportsPlayGridPresenter::map(const TombraSportsDraftDomainModel& draft) const {
    auto data = TombraSportsPlayGridPresentationMapping::map(draft);
    // A tap that comes before the line on screen is stored must not turn the pages back.
    if (m_pendingSelection) data.selectedBetId = *m_pendingSelection;
    return data;
}

// With no draft the screen keeps the record it has.
void TombraSportsPlayGridPresenter::display(const std::optional<TombraSportsDraftDomainModel>& draft) {
    if (!draft) return;
    const auto data = map(*draft);
    if (m_view) m_view->update(data);
}

// Runs each time the screen appears, so the page is tracked again on each return. Without a draft
// nothing is shown and nothing is tracked.
void TombraSportsPlayGridPresenter::load(std::int64_t numTirInterne) {
    const auto draft = m_useCase->getDraft(numTirInterne);
    if (!draft) return;
    if (m_view) m_view->setTombraSportsNavigationHeader({draft->grid.type.label, draft->grid.gridNumber, draft->grid.pactole});
    const auto data = map(*draft);
    m_trackingUseCase->trackPlayGridPage(draft->grid.type.deeplink);
    if (m_view) m_view->update(data);
}

void TombraSportsPlayGridPresenter::toggle(std::int64_t eventId, const std::string& betId, const std::string& label,
                                           std::int64_t numTirInterne) {
    display(m_useCase->toggleOutcome(numTirInterne, betId, eventId, label));
}

void TombraSportsPlayGridPresenter::storeSelectionLater(std::int64_t numTirInterne, const std::string& betId) {
    m_pendingSelection = betId;
    // The use case is captured strongly and the presenter weakly: the choice is still stored if
    // the presenter is gone by then. If line A and then line B are chosen before the queue runs,
    // A's task finds B pending and stops, and B's task stores B. An empty m_pendingSelection also
    // differs from betId, so a task overtaken by select stops too.
    m_mainQueue->async([useCase = m_useCase, weak = weak_from_this(), numTirInterne, betId] {
        if (const auto self = weak.lock()) {
            // A later choice of line took its place.
            if (self->m_pendingSelection != betId) return;
            self->m_pendingSelection.reset();
        }
        useCase->selectBet(numTirInterne, betId);
    });
}

void TombraSportsPlayGridPresenter::showNewBet(const std::optional<TombraSportsDraftDomainModel>& draft,
                                               std::int64_t numTirInterne) {
    if (!draft) return;
    auto data = TombraSportsPlayGridPresentationMapping::map(*draft);
    if (data.bets.empty()) return;
    data.selectedBetId = data.bets.back().betId;
    // Called before the view is updated, so that a draft mapped from here on already names the new
    // line.
    storeSelectionLater(numTirInterne, *data.selectedBetId);
    if (m_view) m_view->update(data);
}

// Expects in data the record from before the removal, as the removed line's position can only be
// found there.
void TombraSportsPlayGridPresenter::remove(const std::string& betId, std::int64_t numTirInterne,
                                           const TombraSportsPlayGridUIModel& data) {
    const auto draft = m_useCase->removeBet(numTirInterne, betId);
    if (!draft) return;
    auto next = TombraSportsPlayGridPresentationMapping::map(*draft);
    const auto removed = std::find_if(data.bets.begin(), data.bets.end(),
                                      [&](const TombraSportsBetUIModel& bet) { return bet.betId == betId; });
    if (removed == data.bets.end()) return;
    // The neighbour: the line that took the removed one's place, else the one before it.
    const auto i = static_cast<std::size_t>(removed - data.bets.begin());
    // From A, B, C, removing B gives i = 1 and two lines left, so C at index 1 is chosen. Removing
    // C gives i = 2, equal to the new size, so B at index 1 is chosen. Removing a sole line with
    // none left gives the empty id.
    if (i < next.bets.size()) {
        next.selectedBetId = next.bets[i].betId;
    } else if (i == next.bets.size()) {
        next.selectedBetId = i == 0 ? std::string() : next.bets[i - 1].betId;
    }
    storeSelectionLater(numTirInterne, next.selectedBetId.value_or(""));
    if (m_view) m_view->update(next);
    m_trackingUseCase->trackGridClick("supprimer");
}

// Stores the choice at once. The pending one is cleared first, so that a task still in the queue
// cannot put an older line back. The view only has to turn to the line, since the lines themselves
// are unchanged.
void TombraSportsPlayGridPresenter::select(const std::string& betId, std::int64_t numTirInterne,
                                           TombraSportsPlayGridUIModel data) {
    m_pendingSelection.reset();
    m_useCase->selectBet(numTirInterne, betId);
    data.selectedBetId = betId;
    if (m_view) m_view->select(data);
}

void TombraSportsPlayGridPresenter::showQuickPickWeight(const std::string& betId,
                                                        std::optional<TombraSportsQuickPickModeWeight> weight) {
    m_trackingUseCase->trackQuickPickClick("weighted");
    m_trackingUseCase->trackQuickPickWeightPage();
    if (m_view) m_view->showQuickPickWeight(betId, weight);
}

// No click is tracked here: showQuickPickWeight did so when the chooser was asked for.
void TombraSportsPlayGridPresenter::weightedQuickPick(const std::string& betId, std::int64_t numTirInterne,
                                                      TombraSportsQuickPickModeWeight weight) {
    quickPick(betId, numTirInterne, TombraSportsQuickPickMode::weighted(weight));
}

void TombraSportsPlayGridPresenter::gamblingQuickPick(const std::string& betId, std::int64_t numTirInterne) {
    m_trackingUseCase->trackQuickPickClick("gambling");
    quickPick(betId, numTirInterne, TombraSportsQuickPickMode::gambling());
}

void TombraSportsPlayGridPresenter::securedQuickPick(const std::string& betId, std::int64_t numTirInterne) {
    m_trackingUseCase->trackQuickPickClick("secured");
    quickPick(betId, numTirInterne, TombraSportsQuickPickMode::secured());
}

// The click is tracked even when the line has no weight, but then no pick is made.
void TombraSportsPlayGridPresenter::refreshWeightedQuickPick(const std::string& betId, std::int64_t numTirInterne,
                                                             std::optional<TombraSportsQuickPickModeWeight> weight) {
    m_trackingUseCase->trackQuickPickClick("refresh_flash_quindo");
    if (!weight) return;
    quickPick(betId, numTirInterne, TombraSportsQuickPickMode::weighted(*weight));
}

void TombraSportsPlayGridPresenter::quickPick(const std::string& betId, std::int64_t numTirInterne,
                                              const TombraSportsQuickPickMode& mode) {
    // The loader goes up before the request because the answer is dropped when no loader shows;
    // this holds even if the use case answers within the call.
    if (m_view) m_view->showLoader();
    m_useCase->quickPick(numTirInterne, betId, mode,
                         [weak = weak_from_this()](TombraSportsPlayGridUseCaseProtocol::QuickPickResult result) {
                             // An answer that comes after the player left, or after the loader
                             // went by other means, is dropped.
                             const auto self = weak.lock();
                             if (!self || !self->m_view || !self->m_view->isShowingLoader()) return;
                             // The result is handled once the loader is gone, so an error alert
                             // does not meet it on screen. The presenter is looked up again, as it
                             // may have gone during the dismissal.
                             self->m_view->dismissLoader([weak, result = std::move(result)] {
                                 if (const auto presenter = weak.lock()) presenter->handleQuickPick(result);
                             });
                         });
}

void TombraSportsPlayGridPresenter::handleQuickPick(const TombraSportsPlayGridUseCaseProtocol::QuickPickResult& result) {
    if (result.isSuccess()) {
        display(result.value());
        return;
    }
    if (!m_view) return;
    // Any other error gets the technical message.
    const bool notEnough = result.error() == TombraSportsQuickPickDomainError::notEnoughWagers;
    m_view->showErrorAlert(R::string::tombraSports::tombrasportsQuickPickErrorTitle(),
                           notEnough ? R::string::tombraSports::tombrasportsQuickPickErrorNotEnoughWagers()
                                     : R::string::tombraSports::tombrasportsQuickPickErrorTechnical(),
                           R::string::common::close(), {});
}

// A success leads to the QR codes, a technical error leaves the player on the grid, and any other
// error ends in showGridError. The click is tracked in each case, after the outcome is dealt with.
void TombraSportsPlayGridPresenter::validateGrid(std::int64_t numTirInterne) {
    const auto result = m_useCase->validate(numTirInterne);
    if (result.isSuccess()) {
        if (const auto coordinator = m_coordinator.lock()) {
            coordinator->navigate(TombraSportsDestination::Demat{DematDestination::MyQrCodes{}});
        }
    } else if (result.error() == TombraSportsGridValidationError::technical) {
        // The draft is kept: the player stays on the grid and may try again.
        if (m_view) {
            m_view->showErrorAlert(R::string::common::error(), R::string::tombraSports::tombrasportsQuickPickErrorTechnical(),
                                   R::string::common::close(), {});
        }
    } else {
        showGridError(result.error() == TombraSportsGridValidationError::cancelled);
    }
    m_trackingUseCase->trackValidateClick();
}

// The return to the root hangs on the alert's button, so the player can read the message first.
// The action holds only the coordinator, weakly, and does not need the presenter to be alive.
void TombraSportsPlayGridPresenter::showGridError(bool isCancelled) {
    if (!m_view) return;
    m_view->showErrorAlert(R::string::common::error(),
                           isCancelled ? R::string::tombraSports::tombrasportsGridErrorCancelled()
                                       : R::string::tombraSports::tombrasportsGridErrorExpired(),
                           R::string::common::close(), [coordinator = m_coordinator] {
                               if (const auto strong = coordinator.lock()) strong->popToRoot(true);
                           });
}

void TombraSportsPlayGridPresenter::showHelp() {
    if (const auto coordinator = m_coordinator.lock()) coordinator->showHelp();
}

void TombraSportsPlayGridPresenter::showStats(std::int64_t eventId, const std::string& gridType) {
    m_trackingUseCase->trackStatsPicto(gridType);
    if (const auto coordinator = m_coordinator.lock()) coordinator->navigate(TombraSportsDestination::Stats{eventId, gridType});
}

}  // namespace quorva
