/*
 * Shows a member's profile as a web page, with a presenter that decides between the page and the
 * error view. The presenter holds this screen as a raw pointer, so the lifecycle methods here
 * attach it and detach it again. Load failures travel through the presenter and come back as
 * showErrorView() only while a view is attached.
 */
#include "app/Feature/Match/ForumFeature/Presentation/ForumProfileViewController.h"

#include "app/Utils/Extensions/UrlHelpers.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

ForumProfileViewController::ForumProfileViewController(std::int64_t userId,
                                                       std::shared_ptr<ForumProfilePresenter> presenter,
                                                       std::shared_ptr<platform::DispatchQueueProtocol> mainQueue)
    : BaseWebViewController(false, std::move(mainQueue)), m_userId(userId), m_presenter(std::move(presenter)) {}

// The presenter is shared and may outlive this screen, so its raw pointer is cleared here. The
// comparison leaves alone another view that has since been attached.
ForumProfileViewController::~ForumProfileViewController() {
    if (m_presenter && m_presenter->view() == this) m_presenter->setView(nullptr);
}

void ForumProfileViewController::viewWillAppear(bool animated) {
    BaseWebViewController::viewWillAppear(animated);
    view()->setObjectName(QStringLiteral("vod.evidavozide.forum.profile"));
    setTitle(R::string::forumProfile::navigationTitle());
    if (!m_presenter) return;
    // Must come before load(), which returns at once when the presenter has no view.
    m_presenter->setView(this);
    m_presenter->load(m_userId);
}

void ForumProfileViewController::viewWillDisappear(bool animated) {
    BaseWebViewController::viewWillDisappear(animated);
    if (m_presenter && m_presenter->view() == this) m_presenter->setView(nullptr);
}

void ForumProfileViewController::didMove(platform::ui::ViewController* parent) {
    BaseWebViewController::didMove(parent);
    if (!m_presenter) return;
    // Attaches only when no view is set, so a move into a parent never takes the presenter from
    // another view.
    if (parent && !m_presenter->view()) m_presenter->setView(this);
    if (!parent && m_presenter->view() == this) m_presenter->setView(nullptr);
}

void ForumProfileViewController::handleLoadingError() {
    if (m_presenter) m_presenter->didFailLoading();
}

bool ForumProfileViewController::shouldNavigate(const WebNavigationRequest& request) {
    // Without a presenter or a profile address there is no origin to compare with, and every
    // navigation is refused.
    const auto profile = m_presenter ? m_presenter->profileUrl(m_userId) : std::nullopt;
    const auto origin = profile ? webOrigin(*profile) : std::nullopt;
    // The first test matters: two empty optionals compare equal, so a request without an origin
    // would otherwise pass when the profile has none either.
    return origin && webOrigin(request.url) == origin;
}

void ForumProfileViewController::showErrorView() {
    // The retry action holds the screen weakly, because the error view belongs to it and a strong
    // capture could keep the screen alive through its own button.
    std::weak_ptr<platform::ui::ViewController> weakSelf = weak_from_this();
    showErrorPage(QString::fromStdString(R::string::forum::errorTitle()).toUpper(),
                  QString::fromStdString(R::string::forum::errorBody()),
                  ErrorActionView::Action{QString::fromStdString(R::string::common::retry()), [weakSelf] {
                                              auto screen = std::static_pointer_cast<ForumProfileViewController>(
                                                  weakSelf.lock());
                                              // After the screen has disappeared the presenter has
                                              // no view, and a late retry does nothing.
                                              if (screen && screen->m_presenter && screen->m_presenter->view()) {
                                                  screen->m_presenter->load(screen->m_userId);
                                              }
                                          }});
    // The close bar stays usable above the error view.
    if (closeButton()) closeButton()->raise();
}

}  // namespace quorva
