/*
 * Works out which event tags to add or remove when single events or whole slips come and go. For
 * slips it collects the events of their pending bets and subtracts those of the other stored
 * slips, so an event shared by two slips keeps its tag until the last one goes. The stored slips
 * are read again at each call, which makes the order of saving, deleting and calling matter.
 */
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsEventsUseCase.h"

#include <algorithm>

namespace quorva {

namespace {

// Takes the events by value, so the caller's set stays as it was.
std::set<std::string> without(std::set<std::string> events, const std::set<std::string>& others) {
    for (const auto& other : others) events.erase(other);
    return events;
}

}  // namespace

LiveNotificationsEventsUseCase::LiveNotificationsEventsUseCase(
    std::shared_ptr<PushTagCollectionProtocol> liveNotificationsRepository,
    std::shared_ptr<ValidatedBetSlipRepositoryProtocol> validatedBetSlipRepository, OptinEventsReader optinEvents)
    : m_liveNotificationsRepository(std::move(liveNotificationsRepository)),
      m_validatedBetSlipRepository(std::move(validatedBetSlipRepository)),
      m_optinEvents(std::move(optinEvents)) {}

void LiveNotificationsEventsUseCase::isEventOptIn(std::int64_t eventId, std::function<void(bool)> completion) {
    // Without a reader the answer comes before this call returns.
    if (!m_optinEvents) return completion(false);
    // The lambda holds the tag and the completion but not this object, so a late answer does not
    // depend on it.
    m_optinEvents([tag = std::to_string(eventId), completion = std::move(completion)](
                      const std::optional<std::set<std::string>>& events) {
        completion(events && events->count(tag) > 0);
    });
}

void LiveNotificationsEventsUseCase::addOptinEvent(std::int64_t eventId) {
    m_liveNotificationsRepository->addTags({std::to_string(eventId)}, optinEventsCollection);
}

// Stored slips are not consulted here: the tag goes even if a pending bet is on the event.
void LiveNotificationsEventsUseCase::removeOptinEvent(std::int64_t eventId) {
    m_liveNotificationsRepository->removeTags({std::to_string(eventId)}, optinEventsCollection);
}

std::set<std::string> LiveNotificationsEventsUseCase::eventSet(
    const std::vector<OddsBettingValidatedBetSlipDomainModel>& slips) {
    std::set<std::string> events;
    for (const auto& slip : slips) {
        for (const auto& bet : slip.betList) {
            // Pending bets on events 12, 12 and 15 give {"12", "15"}.
            if (!bet.result) events.insert(std::to_string(bet.eventId));
        }
    }
    return events;
}

std::set<std::string> LiveNotificationsEventsUseCase::eventSetOfOtherSlips(const std::set<std::string>& excludedIds) {
    auto slips = m_validatedBetSlipRepository->getOddsBettingValidatedBetSlips();
    std::erase_if(slips, [&](const auto& slip) { return excludedIds.count(slip.id) > 0; });
    return eventSet(slips);
}

void LiveNotificationsEventsUseCase::addOptinEvents(const OddsBettingValidatedBetSlipDomainModel& validatedBetSlip) {
    const auto events = eventSet({validatedBetSlip});
    // The slip is already stored, so it is left out by its id; otherwise its own events would
    // count as followed and none would be added.
    const auto others = eventSetOfOtherSlips({validatedBetSlip.id});
    m_liveNotificationsRepository->addTags(without(events, others), optinEventsCollection);
}

void LiveNotificationsEventsUseCase::removeOptinEvents(const std::vector<std::string>& validatedBetSlipIds) {
    // Ids not stored (or a store that cannot be opened) are skipped.
    const auto stored = m_validatedBetSlipRepository->getOddsBettingValidatedBetSlips();
    std::vector<OddsBettingValidatedBetSlipDomainModel> deleted;
    std::vector<OddsBettingValidatedBetSlipDomainModel> kept;
    for (const auto& slip : stored) {
        const bool isDeleted =
            std::find(validatedBetSlipIds.begin(), validatedBetSlipIds.end(), slip.id) != validatedBetSlipIds.end();
        (isDeleted ? deleted : kept).push_back(slip);
    }
    // If the deleted slips follow 12 and 15 and a kept one follows 15, only "12" is removed.
    m_liveNotificationsRepository->removeTags(without(eventSet(deleted), eventSet(kept)), optinEventsCollection);
}

}  // namespace quorva
