#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/GoToMatchCoordinatorProtocol.h"
#include "app/Feature/SportsOffer/Presentation/SportsCoordinatorProtocol.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quorva::test {

// Keeps every destination and match it is asked for; the match opens only when told to.
class RecordingSportsCoordinator final : public SportsCoordinatorProtocol, public GoToMatchCoordinatorProtocol {
public:
    void navigate(const SportsCoordinatorDestination& destination) override { destinations.push_back(destination); }
    bool goToMatch(std::int64_t eventId, std::optional<std::int64_t>, std::optional<std::int64_t>) override {
        matches.push_back(eventId);
        return opensMatch;
    }
    void closeFavoriteEvents() override {}

    std::vector<SportsCoordinatorDestination> destinations;
    std::vector<std::int64_t> matches;
    bool opensMatch = true;
};

}  // namespace quorva::test
