#include "app/Feature/Match/ForumFeature/Presentation/ForumProfileViewController.h"

#include "app/Utils/Extensions/UrlHelpers.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

ForumProfileViewController::ForumProfileViewController(std::int64_t userId, std::shared_ptr<ForumProfileUseCase> useCase,
                                                       std::shared_ptr<platform::DispatchQueueProtocol> mainQueue)
    : BaseWebViewController(false, std::move(mainQueue)), m_userId(userId), m_useCase(std::move(useCase)) {}

void ForumProfileViewController::viewWillAppear(bool animated) {
    BaseWebViewController::viewWillAppear(animated);
    view()->setObjectName(QStringLiteral("vod.evidavozide.forum.profile"));
    setTitle(R::string::forumProfile::navigationTitle());
    loadProfile();
}

void ForumProfileViewController::loadProfile() {
    if (const auto url = m_useCase ? m_useCase->getForumProfileUrl(m_userId) : std::nullopt) {
        load(*url);
    } else {
        showErrorView();
    }
}

bool ForumProfileViewController::shouldNavigate(const WebNavigationRequest& request) {
    const auto profile = m_useCase ? m_useCase->getForumProfileUrl(m_userId) : std::nullopt;
    const auto origin = profile ? webOrigin(*profile) : std::nullopt;
    return origin && webOrigin(request.url) == origin;
}

void ForumProfileViewController::showErrorView() {
    std::weak_ptr<platform::ui::ViewController> weakSelf = weak_from_this();
    showErrorPage(QString::fromStdString(R::string::forum::errorTitle()).toUpper(),
                  QString::fromStdString(R::string::forum::errorBody()),
                  ErrorActionView::Action{QString::fromStdString(R::string::common::retry()), [weakSelf] {
                                              if (auto screen = std::static_pointer_cast<ForumProfileViewController>(
                                                      weakSelf.lock())) {
                                                  screen->loadProfile();
                                              }
                                          }});
    if (closeButton()) closeButton()->raise();
}

}  // namespace quorva
