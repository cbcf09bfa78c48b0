/*
 * Passes the saving and deletion of slips on to an events use case that is built for the call and
 * dropped afterwards. Nothing is kept between calls, so a change of consent takes effect at the
 * next one.
 */
#include "app/DependencyInjection/LiveNotificationsOptins.h"

#include "app/Feature/LiveNotifications/Domain/LiveNotificationsEventsUseCase.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRepositoryProtocol.h"
#include "app/Feature/Tracking/Service/BatchPushTagCollection.h"
#include "app/Feature/Tracking/Service/TrackingServiceProtocol.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

#include <optional>

namespace quorva {

namespace {

std::optional<LiveNotificationsEventsUseCase> useCase() {
    // The client is fetched once, and the one tested for null is the one handed to the tag
    // collection. Fetching it twice could test one client and use another.
    const auto batch = ServiceLocator::require<TrackingServiceProtocol>()->batch();
    if (!batch) return std::nullopt;
    return LiveNotificationsEventsUseCase(std::make_shared<BatchPushTagCollection>(batch),
                                          ServiceLocator::require<ValidatedBetSlipRepositoryProtocol>());
}

}  // namespace

void LiveNotificationsOptins::addOptinEvents(const OddsBettingValidatedBetSlipDomainModel& validatedBetSlip) {
    if (auto events = useCase()) events->addOptinEvents(validatedBetSlip);
}

void LiveNotificationsOptins::removeOptinEvents(const std::vector<std::string>& validatedBetSlipIds) {
    if (auto events = useCase()) events->removeOptinEvents(validatedBetSlipIds);
}

}  // namespace quorva
