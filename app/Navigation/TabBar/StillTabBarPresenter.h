#pragma once

#include "app/Navigation/TabBar/ZNTTabBarPresenterProtocol.h"

namespace quorva {

// A tab bar presenter that asks nothing and answers nothing: for pictures of the tab bar and
// for a navigation whose tab bar logic is not looked at.
class StillTabBarPresenter final : public ZNTTabBarPresenterProtocol {
public:
    void attachView(ZNTTabBarViewProtocol*) override {}
    void detachView() override {}
    void setCoordinator(std::weak_ptr<TabBarCoordinatorProtocol>) override {}
    void viewDidAppear() override {}
    void dematWillClose() override {}
    void dematDidClose() override {}
    void didTapRatingYes() override {}
    void didTapRatingNo() override {}
    void didTapRatingLater() override {}
    void didTapFeedbackCancel() override {}
    void didSendFeedback(const std::string&) override {}
    void handleKowletLink(const std::string&) override {}
};

}  // namespace quorva
