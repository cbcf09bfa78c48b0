/*
 * Turns navigation requests into text lines in a single log, so a test can check both what a
 * feature asked for and in which order. Nothing is navigated, and calls with an empty body leave
 * no trace.
 */
#pragma once

#include "app/Utils/Navigation/AppCoordinatorProtocol.h"

#include <string>
#include <vector>

namespace quorva::test {

// The app coordinator as a feature's coordinator reaches it: every request, written out.
class RecordingAppCoordinator final : public AppCoordinatorProtocol {
public:
    void navigate(const AppCoordinatorDestination& destination) override { log.push_back("navigate " + describe(destination)); }
    void handleDeepLink(const platform::Url& url) override { log.push_back("link " + url.absoluteString()); }
    void handleStoredDeepLinkDestination() override {}
    void setStoredDeepLinkDestination(std::optional<AppCoordinatorDestination>) override {}
    void showDemat(const std::optional<DematCoordinatorDestination>&) override { log.emplace_back("demat"); }
    void closeDemat() override {}
    CartOrigin currentCartOrigin() const override { return CartOrigin::none; }
    void checkNotificationAuthorization(bool afterConsent) override {
        // The flag shows in the text: "notification check after consent" when true, "notification
        // check" alone when false.
        log.push_back(std::string("notification check") + (afterConsent ? " after consent" : ""));
    }
    void privacyCoordinatorDidFinish() override { log.emplace_back("privacy finished"); }
    void tabStackWillShow(AppScreenIdentity, bool) override {}
    void navigate(PrivacyDestination destination) override {
        // The page appears as its enumerator's number, so an expected entry changes if that value
        // does.
        log.push_back("privacy page " + std::to_string(static_cast<int>(destination)));
    }
    void dismiss() override { log.emplace_back("privacy dismiss"); }

    std::vector<std::string> log;
};

}  // namespace quorva::test
