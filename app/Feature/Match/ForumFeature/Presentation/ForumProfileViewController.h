#pragma once

#include "app/Feature/Match/ForumFeature/Presentation/ForumProfilePresenter.h"
#include "app/Feature/Match/ForumFeature/Presentation/ForumProfileViewProtocol.h"
#include "app/Utils/Navigation/WebView/BaseWebViewController.h"

#include <cstdint>
#include <memory>

namespace quorva {

// A forum member's profile, presented over the forum tab with the close bar; loaded again at
// each appearance. Without a presenter it stays empty.
class ForumProfileViewController : public BaseWebViewController, public ForumProfileViewProtocol {
    Q_OBJECT
public:
    ForumProfileViewController(std::int64_t userId, std::shared_ptr<ForumProfilePresenter> presenter,
                               std::shared_ptr<platform::DispatchQueueProtocol> mainQueue);
    ~ForumProfileViewController() override;

    std::int64_t userId() const { return m_userId; }
    const std::shared_ptr<ForumProfilePresenter>& presenter() const { return m_presenter; }
    bool hasCloseButton() const override { return true; }
    void handleLoadingError() override;
    // The profile keeps to its own page's origin, in every frame.
    bool shouldNavigate(const WebNavigationRequest& request) override;

    // ForumProfileViewProtocol
    void load(const platform::Url& url) override { BaseWebViewController::load(url); }
    void showErrorView() override;

protected:
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void didMove(platform::ui::ViewController* parent) override;

private:
    const std::int64_t m_userId;
    std::shared_ptr<ForumProfilePresenter> m_presenter;
};

}  // namespace quorva
