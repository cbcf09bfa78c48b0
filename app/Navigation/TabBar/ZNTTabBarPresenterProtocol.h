#pragma once

#include "app/Navigation/TabBar/TabBarCoordinatorProtocol.h"
#include "app/Navigation/TabBar/ZNTTabBarViewProtocol.h"

#include <memory>
#include <string>

namespace quorva {

// What the tab bar controller and the app coordinator call on the tab bar's presenter.
class ZNTTabBarPresenterProtocol {
public:
    virtual ~ZNTTabBarPresenterProtocol() = default;

    // Not owned; set while the tab bar is on screen.
    virtual void attachView(ZNTTabBarViewProtocol* view) = 0;
    virtual void detachView() = 0;
    virtual void setCoordinator(std::weak_ptr<TabBarCoordinatorProtocol> coordinator) = 0;

    virtual void viewDidAppear() = 0;
    // Around the closing of the bet-slip area.
    virtual void dematWillClose() = 0;
    virtual void dematDidClose() = 0;

    virtual void didTapRatingYes() = 0;
    virtual void didTapRatingNo() = 0;
    virtual void didTapRatingLater() = 0;
    virtual void didTapFeedbackCancel() = 0;
    virtual void didSendFeedback(const std::string& text) = 0;

    // The URL text a winnings-transfer link carries.
    virtual void handleKowletLink(const std::string& url) = 0;
};

}  // namespace quorva
