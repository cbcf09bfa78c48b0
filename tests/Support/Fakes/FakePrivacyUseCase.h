#pragma once

#include "app/Feature/Privacy/Domain/PrivacyUseCaseProtocol.h"

namespace quorva::test {

// The consent state a test sets; nothing is stored or asked.
class FakePrivacyUseCase final : public PrivacyUseCaseProtocol {
public:
    PrivacyOptins getOptins() const override { return {}; }
    bool hasValidConsent() const override { return validConsent; }
    void saveConsent(const PrivacyOptins&, ConsentSource, ConsentAction) override {}
    void requestPermissions(std::function<void()> completion) override {
        if (completion) completion();
    }
    void initializeTracking() override {}
    void updateTracking() override {}

    bool validConsent = true;
};

}  // namespace quorva::test
