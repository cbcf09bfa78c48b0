#pragma once

#include "app/Feature/Privacy/Presentation/ManageCookiesViewProtocol.h"
#include "app/Utils/Navigation/PrivacyCoordinatorProtocol.h"

#include "platform/core/Url.h"

#include <memory>

namespace quorva {

class ManageCookiesPresenterProtocol {
public:
    virtual ~ManageCookiesPresenterProtocol() = default;
    // Not owned; set while the screen shows.
    virtual void attachView(ManageCookiesViewProtocol* view) = 0;
    virtual void detachView() = 0;
    virtual void viewDidLoad() = 0;
    // The screen is about to show.
    virtual void viewWillAppear() = 0;
    virtual void validate(bool isTrackingOn, bool isOptimizeAdsOn, bool isPushOn) = 0;
    virtual void setAllConsents(bool accepted) = 0;
    virtual void didTapLink(const platform::Url& url) = 0;
    // Held weakly: the pop-in's coordinator, or the app coordinator from the menu.
    virtual void setCoordinator(std::weak_ptr<PrivacyCoordinatorProtocol> coordinator) = 0;
};

}  // namespace quorva
