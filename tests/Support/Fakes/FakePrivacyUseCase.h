/*
 * Holds the consent state as plain fields and turns saved answers into text in a log. Saving
 * leaves both `optins` and `validConsent` as they were, so a test that needs the new state
 * afterwards must set it. Permission requests are counted and completed on the spot, and the
 * tracking calls do nothing.
 */
#pragma once

#include "app/Feature/Privacy/Domain/PrivacyUseCaseProtocol.h"

#include "tests/Support/ConsentLog.h"

#include <string>

namespace quorva::test {

// The consent state a test sets; a saved answer is written to the log, not stored.
class FakePrivacyUseCase final : public PrivacyUseCaseProtocol {
public:
    explicit FakePrivacyUseCase(ConsentLog log = makeConsentLog()) : log(std::move(log)) {}

    PrivacyOptins getOptins() const override { return optins; }
    bool hasValidConsent() const override { return validConsent; }
    void saveConsent(const PrivacyOptins& saved, ConsentSource source, ConsentAction action) override {
        // Gives a line such as "save [optin optout optin optout] popin rejectAll". A source other
        // than popin reads "privacyCenter", and an action other than the two named ones reads
        // "save".
        log->push_back("save " + describe(saved) + " " + (source == ConsentSource::popin ? "popin" : "privacyCenter") + " " +
                       (action == ConsentAction::acceptAll   ? "acceptAll"
                        : action == ConsentAction::rejectAll ? "rejectAll"
                                                             : "save"));
    }
    void requestPermissions(std::function<void()> completion) override {
        // Counted before the completion runs, so the completion already sees the new total; an
        // empty completion is accepted.
        ++permissionRequests;
        if (completion) completion();
    }
    void initializeTracking() override {}
    void updateTracking() override {}

    // The four states in category order, e.g. "[optin optout optin optout]".
    static std::string describe(const PrivacyOptins& optins) {
        std::string text = "[";
        for (const auto category : kAllPrivacyCategories) {
            // The text starts with the bracket, so a length above 1 means a state is already
            // there: the first gets no space before it, the later ones do.
            if (text.size() > 1) text += " ";
            text += caseName(optins.state(category));
        }
        return text + "]";
    }

    bool validConsent = true;
    PrivacyOptins optins;
    ConsentLog log;
    int permissionRequests = 0;
};

}  // namespace quorva::test
