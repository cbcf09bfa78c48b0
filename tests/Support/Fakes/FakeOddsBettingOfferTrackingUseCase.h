/*
 * Replaces the offer's tracking with a list of text lines a test can compare. Events are looked up
 * by id in a map the test fills, and a caller can pass what it finds to the removal hit. Taps and
 * removals are appended to the same `hits`, so their relative order is kept.
 */
#pragma once

#include "app/Feature/Tracking/Offer/OddsBettingOfferTrackingUseCaseProtocol.h"

#include <map>
#include <string>
#include <vector>

namespace quorva::test {

// The offer's tracking over the events the test puts in `events`; each hit kept as one line:
// "remove 42 cart_trash_panier []", "tap 7 70 1 added page_sport []".
class FakeOddsBettingOfferTrackingUseCase final : public OddsBettingOfferTrackingUseCaseProtocol {
public:
    // Stores an event with nothing but its id set, and replaces one already held under that id. A
    // test that needs more details writes to `events` directly.
    void addEvent(std::int64_t eventId) {
        EventDataModel event;
        event.eventId = eventId;
        events[eventId] = event;
    }

    // Returns a copy, or nullopt for an id not in `events`, which lets a test play the case of an
    // event missing from the offer.
    std::optional<EventDataModel> getInfosForEvent(std::int64_t eventId) override {
        const auto found = events.find(eventId);
        if (found == events.end()) return std::nullopt;
        return found->second;
    }
    bool isBoostEnabled(const EventDataModel&, std::int64_t, std::int64_t) override { return false; }
    void trackOutcomeTap(std::int64_t eventId, std::int64_t marketId, std::int64_t pos, bool isAdded,
                         OddsBettingTrackingPage page, const std::optional<OddsBettingTrackingChapter>& chapter) override {
        // The event need not be in `events`, since the line is built from the arguments alone. The
        // brackets are written even without a chapter, so the line keeps its shape.
        hits.push_back("tap " + std::to_string(eventId) + " " + std::to_string(marketId) + " " + std::to_string(pos) +
                       (isAdded ? " added " : " removed ") + trackingText(page) + " [" + trackingText(chapter) + "]");
    }
    void trackRemoveFromCart(const EventDataModel& event, OddsBettingTrackingPage page,
                             const std::optional<OddsBettingTrackingChapter>& chapter) override {
        // Of the event only the id enters the line; its other fields do not affect the comparison.
        hits.push_back("remove " + std::to_string(event.eventId) + " " + trackingText(page) + " [" + trackingText(chapter) +
                       "]");
    }

    std::map<std::int64_t, EventDataModel> events;
    std::vector<std::string> hits;
};

}  // namespace quorva::test
