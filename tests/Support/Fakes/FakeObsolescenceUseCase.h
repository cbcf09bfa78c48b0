#pragma once

#include "app/Navigation/TabBar/ObsolescenceUseCaseProtocol.h"

#include <optional>

namespace quorva::test {

// Versions as single numbers: the alert is due when the remote minimum is above the system's
// version and was not announced yet.
class FakeObsolescenceUseCase final : public ObsolescenceUseCaseProtocol {
public:
    bool shouldShowObsolescenceAlert() override {
        if (minimumVersion <= systemVersion || announced == minimumVersion) return false;
        announced = minimumVersion;
        return true;
    }

    int systemVersion = 17;
    int minimumVersion = 12;
    std::optional<int> announced;
};

}  // namespace quorva::test
