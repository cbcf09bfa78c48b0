#pragma once

#include <string>
#include <vector>

namespace quorva {

class OnboardingUseCaseProtocol {
public:
    virtual ~OnboardingUseCaseProtocol() = default;
    // The live-score pages shown after an update, by name; empty when live scores are off.
    virtual std::vector<std::string> getLivescorePages() const = 0;
};

}  // namespace quorva
