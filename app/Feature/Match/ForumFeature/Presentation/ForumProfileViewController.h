#pragma once

#include "app/Feature/Match/ForumFeature/Domain/ForumProfileUseCase.h"
#include "app/Navigation/WebView/BaseWebViewController.h"

#include <cstdint>
#include <memory>

namespace quorva {

// A forum member's profile, presented over the forum tab with the close bar; loaded again at
// each appearance.
class ForumProfileViewController : public BaseWebViewController {
    Q_OBJECT
public:
    ForumProfileViewController(std::int64_t userId, std::shared_ptr<ForumProfileUseCase> useCase,
                               std::shared_ptr<platform::DispatchQueueProtocol> mainQueue);

    std::int64_t userId() const { return m_userId; }
    bool hasCloseButton() const override { return true; }
    void handleLoadingError() override { showErrorView(); }
    // The profile keeps to its own page's origin, in every frame.
    bool shouldNavigate(const WebNavigationRequest& request) override;
    void showErrorView();

protected:
    void viewWillAppear(bool animated) override;

private:
    void loadProfile();

    const std::int64_t m_userId;
    std::shared_ptr<ForumProfileUseCase> m_useCase;
};

}  // namespace quorva
