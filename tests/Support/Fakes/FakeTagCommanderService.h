#pragma once

#include "app/Feature/Tracking/Service/TagCommanderServiceProtocol.h"

#include "tests/Support/ConsentLog.h"

#include <functional>

namespace quorva::test {

// The consent SDK's wrapper as the consent screens use it: a user identifier the test sets,
// and each statistics call written to the log; `onStart` sees the start.
class FakeTagCommanderService final : public TagCommanderServiceProtocol {
public:
    explicit FakeTagCommanderService(ConsentLog log = makeConsentLog()) : log(std::move(log)) {}

    void start() override {
        if (onStart) onStart();
    }
    std::vector<PrivacyCategory> acceptedCategories() const override { return {}; }
    void saveConsent(const std::map<PrivacyCategory, bool>&, ConsentSource, ConsentAction) override {}
    std::int64_t categoryId(PrivacyCategory category) const override { return static_cast<std::int64_t>(category); }
    std::optional<std::string> privacyUserId() const override { return userId; }
    std::string consentAsJson() const override { return "{}"; }
    bool shouldDisplayPrivacyCenter() const override { return false; }
    void viewPrivacyCenter() override { log->push_back("sdk privacyCenter"); }
    void viewVendorScreen() override { log->push_back("sdk vendorScreen"); }
    void viewPrivacyPoliciesFromPrivacyCenter() override { log->push_back("sdk policiesFromPrivacyCenter"); }
    void viewBanner() override { log->push_back("sdk banner"); }
    void viewPrivacyPoliciesFromBanner() override { log->push_back("sdk policiesFromBanner"); }

    std::optional<std::string> userId;
    ConsentLog log;
    std::function<void()> onStart;
};

}  // namespace quorva::test
