/*
 * Separates the callers of the rating flow from the repository that builds the analytics hits.
 * Calls pass through synchronously, one hit for each call, and nothing is remembered: showing the
 * pop-up twice is counted twice.
 */
#pragma once

#include "app/Feature/AppRating/Domain/AppRatingTrackingRepositoryProtocol.h"
#include "app/Feature/AppRating/Domain/AppRatingTrackingUseCaseProtocol.h"

#include <memory>

namespace quorva {

// Forwards each hit to the repository unchanged.
class AppRatingTrackingUseCase final : public AppRatingTrackingUseCaseProtocol {
public:
    // The repository must not be null, because the methods below dereference it unchecked.
    explicit AppRatingTrackingUseCase(std::shared_ptr<AppRatingTrackingRepositoryProtocol> repository)
        : m_repository(std::move(repository)) {}

    void trackRatingPopupDisplayed() override { m_repository->trackRatingPopupDisplayed(); }
    void trackSuggestionsDisplayed() override { m_repository->trackSuggestionsDisplayed(); }
    void trackYesClick() override { m_repository->trackYesClick(); }
    void trackNoClick() override { m_repository->trackNoClick(); }
    void trackLaterClick() override { m_repository->trackLaterClick(); }
    void trackCancelClick() override { m_repository->trackCancelClick(); }
    void trackSendClick() override { m_repository->trackSendClick(); }

private:
    std::shared_ptr<AppRatingTrackingRepositoryProtocol> m_repository;
};

}  // namespace quorva
