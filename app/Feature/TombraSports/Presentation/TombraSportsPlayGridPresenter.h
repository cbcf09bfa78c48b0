#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsPlayGridUseCaseProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsTrackingUseCaseProtocol.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsCoordinatorProtocol.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridRootViewProtocol.h"

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// Drives the play grid of one draw: every action goes to the play-grid use case and the draft
// that comes back is shown again. The screen owns the record on screen and passes the draw.
class TombraSportsPlayGridPresenter : public std::enable_shared_from_this<TombraSportsPlayGridPresenter> {
public:
    TombraSportsPlayGridPresenter(std::shared_ptr<TombraSportsPlayGridUseCaseProtocol> useCase,
                                  std::shared_ptr<TombraSportsTrackingUseCaseProtocol> trackingUseCase,
                                  std::shared_ptr<platform::DispatchQueueProtocol> mainQueue);

    void attachView(TombraSportsPlayGridRootViewProtocol* view) { m_view = view; }
    void detachView() { m_view = nullptr; }
    TombraSportsPlayGridRootViewProtocol* view() const { return m_view; }
    void setCoordinator(std::weak_ptr<TombraSportsCoordinatorProtocol> coordinator) { m_coordinator = std::move(coordinator); }
    const std::shared_ptr<TombraSportsPlayGridUseCaseProtocol>& useCase() const { return m_useCase; }
    const std::shared_ptr<TombraSportsTrackingUseCaseProtocol>& trackingUseCase() const { return m_trackingUseCase; }

    void load(std::int64_t numTirInterne);
    void toggle(std::int64_t eventId, const std::string& betId, const std::string& label, std::int64_t numTirInterne);
    // After an add or a duplicate: the new last line goes on screen.
    void showNewBet(const std::optional<TombraSportsDraftDomainModel>& draft, std::int64_t numTirInterne);
    void remove(const std::string& betId, std::int64_t numTirInterne, const TombraSportsPlayGridUIModel& data);
    void select(const std::string& betId, std::int64_t numTirInterne, TombraSportsPlayGridUIModel data);
    void showQuickPickWeight(const std::string& betId, std::optional<TombraSportsQuickPickModeWeight> weight);
    void weightedQuickPick(const std::string& betId, std::int64_t numTirInterne, TombraSportsQuickPickModeWeight weight);
    void gamblingQuickPick(const std::string& betId, std::int64_t numTirInterne);
    void securedQuickPick(const std::string& betId, std::int64_t numTirInterne);
    void refreshWeightedQuickPick(const std::string& betId, std::int64_t numTirInterne,
                                  std::optional<TombraSportsQuickPickModeWeight> weight);
    void handleQuickPick(const TombraSportsPlayGridUseCaseProtocol::QuickPickResult& result);
    void validateGrid(std::int64_t numTirInterne);
    void showGridError(bool isCancelled);
    void showHelp();
    void showStats(std::int64_t eventId, const std::string& gridType);

private:
    void display(const std::optional<TombraSportsDraftDomainModel>& draft);
    TombraSportsPlayGridUIModel map(const TombraSportsDraftDomainModel& draft) const;
    void quickPick(const std::string& betId, std::int64_t numTirInterne, const TombraSportsQuickPickMode& mode);
    // Stores the line on screen on the next turn of the main queue, after the new record shows.
    void storeSelectionLater(std::int64_t numTirInterne, const std::string& betId);

    std::shared_ptr<TombraSportsPlayGridUseCaseProtocol> m_useCase;
    std::shared_ptr<TombraSportsTrackingUseCaseProtocol> m_trackingUseCase;
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
    // The line put on screen whose storing waits for the next turn of the main queue: a draft
    // read before then still names the line shown before.
    std::optional<std::string> m_pendingSelection;
    std::weak_ptr<TombraSportsCoordinatorProtocol> m_coordinator;
    TombraSportsPlayGridRootViewProtocol* m_view = nullptr;
};

}  // namespace quorva
