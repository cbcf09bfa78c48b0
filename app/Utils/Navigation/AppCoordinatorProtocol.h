#pragma once

#include "app/Utils/Navigation/Destinations/DematCoordinatorDestination.h"
#include "app/Utils/Navigation/Destinations/AppCoordinatorDestination.h"
#include "app/Utils/Navigation/AppScreen.h"
#include "app/Utils/Navigation/CartOrigin.h"
#include "app/Utils/Navigation/PrivacyCoordinatorProtocol.h"
#include "platform/core/Url.h"

#include <optional>

namespace quorva {

// The app coordinator as features hold it (weakly): every request to show something goes
// through `navigate`.
class AppCoordinatorProtocol : public PrivacyCoordinatorProtocol {
public:
    using PrivacyCoordinatorProtocol::navigate;
    virtual void navigate(const AppCoordinatorDestination& destination) = 0;
    // Links from outside the app and from inside it (adverts, promotions).
    virtual void handleDeepLink(const platform::Url& url) = 0;
    virtual void handleStoredDeepLinkDestination() = 0;
    virtual void setStoredDeepLinkDestination(std::optional<AppCoordinatorDestination> destination) = 0;
    virtual void showDemat(const std::optional<DematCoordinatorDestination>& destination) = 0;
    virtual void closeDemat() = 0;
    virtual CartOrigin currentCartOrigin() const = 0;
    virtual void checkNotificationAuthorization(bool afterConsent) = 0;
    // The consent pop-in's coordinator is done: it dismissed the pop-in.
    virtual void privacyCoordinatorDidFinish() = 0;
    // A tab's stack is about to show a screen.
    virtual void tabStackWillShow(AppScreenIdentity screen, bool isStackRoot) = 0;
};

}  // namespace quorva
