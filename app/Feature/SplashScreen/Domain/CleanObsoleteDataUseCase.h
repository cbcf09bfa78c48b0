/*
 * Runs the start-up clean-up as one call that hands the work to three collaborators in a fixed
 * order. It keeps no state and gets no result back from them, so a caller cannot tell from it what
 * was removed.
 */
#pragma once

#include "app/Feature/SplashScreen/Domain/CleanValidatedBetSlipUseCaseProtocol.h"
#include "app/Feature/SplashScreen/Domain/FavoriteMarketTypeSelectionProtocol.h"
#include "app/Feature/SplashScreen/Domain/TombraSportsDraftCleaningProtocol.h"

#include <memory>

namespace quorva {

class CleanObsoleteDataUseCaseProtocol {
public:
    virtual ~CleanObsoleteDataUseCaseProtocol() = default;
    virtual void cleanObsoleteData() = 0;
};

// The clean-up of every start: expired pool-game drafts, the favourite events' market-type
// selection, old validated bet slips.
class CleanObsoleteDataUseCase final : public CleanObsoleteDataUseCaseProtocol {
public:
    // All three collaborators must be non-null, since cleanObsoleteData calls them without a test.
    CleanObsoleteDataUseCase(std::shared_ptr<TombraSportsDraftCleaningProtocol> tombraSportsDraftRepository,
                             std::shared_ptr<FavoriteMarketTypeSelectionProtocol> favoriteEventsRepository,
                             std::shared_ptr<CleanValidatedBetSlipUseCaseProtocol> cleanValidatedBetSlipUseCase)
        : m_tombraSportsDraftRepository(std::move(tombraSportsDraftRepository)),
          m_favoriteEventsRepository(std::move(favoriteEventsRepository)),
          m_cleanValidatedBetSlipUseCase(std::move(cleanValidatedBetSlipUseCase)) {}

    void cleanObsoleteData() override {
        m_tombraSportsDraftRepository->deleteExpiredDrafts();
        // The reset has no condition: whichever market type was selected, the choice is replaced
        // by none at each clean-up.
        m_favoriteEventsRepository->setSelectedMarketTypeId(std::nullopt);
        // Comes last, so an exception thrown by one of the earlier steps would skip it.
        m_cleanValidatedBetSlipUseCase->cleanValidatedBetSlips();
    }

private:
    std::shared_ptr<TombraSportsDraftCleaningProtocol> m_tombraSportsDraftRepository;
    std::shared_ptr<FavoriteMarketTypeSelectionProtocol> m_favoriteEventsRepository;
    std::shared_ptr<CleanValidatedBetSlipUseCaseProtocol> m_cleanValidatedBetSlipUseCase;
};

}  // namespace quorva
