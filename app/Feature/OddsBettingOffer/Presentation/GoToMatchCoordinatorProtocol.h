#pragma once

#include <cstdint>
#include <optional>

namespace quorva {

// What the offer lists ask of their tab's coordinator: the match screen of an event, and
// leaving the favourite-events screen.
class GoToMatchCoordinatorProtocol {
public:
    virtual ~GoToMatchCoordinatorProtocol() = default;
    // False when the match was not opened (event gone from the offer, a push running, no
    // navigation stack): the list then reloads.
    virtual bool goToMatch(std::int64_t eventId, std::optional<std::int64_t> marketId = std::nullopt,
                           std::optional<std::int64_t> tabIndex = std::nullopt) = 0;
    // Pops the favourite-events screen when it is on top.
    virtual void closeFavoriteEvents() = 0;
};

}  // namespace quorva
