#pragma once

#include "app/Feature/SportsOffer/Presentation/SportsCoordinatorProtocol.h"

#include <vector>

namespace quorva::test {

// Keeps every destination it is asked for.
class RecordingSportsCoordinator final : public SportsCoordinatorProtocol {
public:
    void navigate(const SportsCoordinatorDestination& destination) override { destinations.push_back(destination); }
    std::vector<SportsCoordinatorDestination> destinations;
};

}  // namespace quorva::test
