/*
 * Writes navigation and dismissal requests as text entries into one log, in call order, and opens
 * no screen.
 */
#pragma once

#include "app/Utils/Navigation/PrivacyCoordinatorProtocol.h"

#include "tests/Support/ConsentLog.h"

namespace quorva::test {

// The consent screens' coordinator: each request written to the log.
class RecordingPrivacyCoordinator final : public PrivacyCoordinatorProtocol {
public:
    explicit RecordingPrivacyCoordinator(ConsentLog log = makeConsentLog()) : log(std::move(log)) {}

    void navigate(PrivacyDestination destination) override {
        // Whatever is neither of the first two destinations is logged as "open manageCookies", so
        // a new enum value would appear under that name until it gets a branch.
        log->push_back(destination == PrivacyDestination::privateLifeCharter ? "open privateLifeCharter"
                       : destination == PrivacyDestination::partners         ? "open partners"
                                                                             : "open manageCookies");
    }
    void dismiss() override { log->push_back("dismiss"); }

    ConsentLog log;
};

}  // namespace quorva::test
