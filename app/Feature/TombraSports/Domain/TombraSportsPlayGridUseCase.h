#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsBetSlipRepositoryProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsDraftRepositoryProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsPlayGridUseCaseProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsQuickPickRepositoryProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsRepositoryProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsTrackingRepositoryProtocol.h"
#include "platform/core/Clock.h"

#include <memory>
#include <vector>

namespace quorva {

// Always held by shared_ptr: a quick pick answered after the use case is gone is technical.
class TombraSportsPlayGridUseCase final : public TombraSportsPlayGridUseCaseProtocol,
                                          public std::enable_shared_from_this<TombraSportsPlayGridUseCase> {
public:
    TombraSportsPlayGridUseCase(std::shared_ptr<TombraSportsRepositoryProtocol> repository,
                                std::shared_ptr<TombraSportsDraftRepositoryProtocol> draftRepository,
                                std::shared_ptr<TombraSportsBetSlipRepositoryProtocol> betSlipRepository,
                                std::shared_ptr<TombraSportsQuickPickRepositoryProtocol> quickPickRepository,
                                std::shared_ptr<TombraSportsTrackingRepositoryProtocol> trackingRepository,
                                std::shared_ptr<const platform::ClockProtocol> clock);

    std::optional<TombraSportsDraftDomainModel> getDraft(std::int64_t numtirInterne) override;
    std::optional<TombraSportsDraftDomainModel> toggleOutcome(std::int64_t numtirInterne, const std::string& betId,
                                                              std::int64_t eventId, const std::string& label) override;
    void selectBet(std::int64_t numtirInterne, const std::string& betId) override;
    std::optional<TombraSportsDraftDomainModel> addBet(std::int64_t numtirInterne) override;
    std::optional<TombraSportsDraftDomainModel> removeBet(std::int64_t numtirInterne, const std::string& betId) override;
    std::optional<TombraSportsDraftDomainModel> duplicateBet(std::int64_t numtirInterne,
                                                             const std::string& betId) override;
    ValidationResult validate(std::int64_t numtirInterne) override;
    void quickPick(std::int64_t numtirInterne, const std::string& betId, const TombraSportsQuickPickMode& mode,
                   QuickPickCompletion completion) override;

    // Writes the service's labels into the line: the j-th list on the grid's j-th match, an
    // empty list or one past the matches changing nothing.
    QuickPickResult applyQuickPick(const std::vector<std::vector<std::string>>& marks, const std::string& betId,
                                   const TombraSportsQuickPickMode& mode, const TombraSportsGridDataModel& grid,
                                   std::int64_t numtirInterne);
    // Stores the slip of the valid lines and deletes the draft in one write, then schedules the
    // reminder, starts the code generation and tracks it. A failed write keeps the draft as it
    // was and does nothing else.
    ValidationResult createBetSlip(const TombraSportsDraftDataModel& draft, const TombraSportsGridDataModel& grid);

private:
    TombraSportsBetDataModel newBet() const;
    std::optional<TombraSportsGridDataModel> offerGrid(std::int64_t numtirInterne);
    // Reads the draft, lets `change` alter it (false: stop without writing), writes it back and
    // answers with the re-read draft.
    std::optional<TombraSportsDraftDomainModel> changeDraft(std::int64_t numtirInterne,
                                                            const std::function<bool(TombraSportsDraftDataModel&)>& change);

    std::shared_ptr<TombraSportsRepositoryProtocol> m_repository;
    std::shared_ptr<TombraSportsDraftRepositoryProtocol> m_draftRepository;
    std::shared_ptr<TombraSportsBetSlipRepositoryProtocol> m_betSlipRepository;
    std::shared_ptr<TombraSportsQuickPickRepositoryProtocol> m_quickPickRepository;
    std::shared_ptr<TombraSportsTrackingRepositoryProtocol> m_trackingRepository;
    std::shared_ptr<const platform::ClockProtocol> m_clock;
};

}  // namespace quorva
