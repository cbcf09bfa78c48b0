#pragma once

#include "app/Feature/Promos/Presentation/PromosCoordinatorProtocol.h"

#include <vector>

namespace quorva::test {

// Keeps the promotion links it is asked to open.
class RecordingPromosCoordinator final : public PromosCoordinatorProtocol {
public:
    void navigate(const PromosCoordinatorDestination& destination) override { destinations.push_back(destination); }
    void openWebView(const platform::Url&) override {}
    std::vector<PromosCoordinatorDestination> destinations;
};

}  // namespace quorva::test
