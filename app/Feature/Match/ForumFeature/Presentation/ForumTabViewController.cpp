/*
 * Shows one event's forum page in a web view and relays between that view and a shared presenter.
 * Appearance, navigation, load errors and script messages go to the presenter, which acts on the
 * screen through the ForumTabViewProtocol calls. The presenter is handed the screen as a bare
 * pointer, so it is attached on appearing, joining a parent or finishing a load, and detached on
 * disappearing, leaving the parent or destruction. Detaching first checks that the presenter still
 * points at this screen, so another screen that has taken it over keeps its place.
 */
#include "app/Feature/Match/ForumFeature/Presentation/ForumTabViewController.h"

#include "app/Utils/Resources/R.h"

#include "platform/ui/WebView.h"

#include <nlohmann/json.hpp>

namespace quorva {

ForumTabViewController::ForumTabViewController(std::int64_t eventId, ForumSourcePageType sourcePageType,
                                               std::shared_ptr<ForumTabPresenter> presenter,
                                               std::shared_ptr<platform::DispatchQueueProtocol> mainQueue)
    : BaseWebViewController(false, std::move(mainQueue)),
      m_eventId(eventId),
      m_sourcePageType(sourcePageType),
      m_presenter(std::move(presenter)) {}

ForumTabViewController::~ForumTabViewController() {
    // The presenter is shared and may outlive this screen; clearing the pointer keeps it from
    // calling a destroyed object.
    if (m_presenter && m_presenter->view() == this) m_presenter->setView(nullptr);
}

void ForumTabViewController::viewWillAppear(bool animated) {
    BaseWebViewController::viewWillAppear(animated);
    view()->setObjectName(QStringLiteral("vod.evidavozide.match.forum"));
    if (m_presenter) {
        m_presenter->setView(this);
        m_presenter->viewWillAppear(m_eventId, m_sourcePageType, m_isFirstViewWillAppear);
    }
    // Cleared after the call, so the presenter is told true on the first appearance and false on
    // later ones.
    m_isFirstViewWillAppear = false;
}

void ForumTabViewController::viewWillDisappear(bool animated) {
    BaseWebViewController::viewWillDisappear(animated);
    if (m_presenter && m_presenter->view() == this) m_presenter->setView(nullptr);
}

void ForumTabViewController::didMove(platform::ui::ViewController* parent) {
    BaseWebViewController::didMove(parent);
    if (!m_presenter) return;
    // Joining a parent fills an empty view but replaces none, unlike viewWillAppear, which takes
    // the presenter over.
    if (parent && !m_presenter->view()) m_presenter->setView(this);
    if (!parent && m_presenter->view() == this) m_presenter->setView(nullptr);
}

void ForumTabViewController::didFinishNavigation() {
    if (!m_presenter) return;
    // A page that loads while its tab is off screen still reports to its presenter.
    if (!m_presenter->view()) m_presenter->setView(this);
    m_presenter->webViewDidFinishLoading(platform::Url(webView()->url().toString().toStdString()));
}

bool ForumTabViewController::shouldNavigate(const WebNavigationRequest& request) {
    // Without a presenter every request is refused.
    return m_presenter && m_presenter->isForumPage(request.url);
}

void ForumTabViewController::handleLoadingError() {
    if (m_presenter) m_presenter->didFailLoading();
}

void ForumTabViewController::showErrorView() {
    // Weak, because a strong pointer in the retry action could keep the screen alive through its
    // own error view. A retry after the screen is gone does nothing.
    std::weak_ptr<platform::ui::ViewController> weakSelf = weak_from_this();
    showErrorPage(QString::fromStdString(R::string::forum::errorTitle()).toUpper(),
                  QString::fromStdString(R::string::forum::errorBody()),
                  ErrorActionView::Action{QString::fromStdString(R::string::common::retry()), [weakSelf] {
                                              auto screen = std::static_pointer_cast<ForumTabViewController>(weakSelf.lock());
                                              if (screen && screen->m_presenter) {
                                                  screen->m_presenter->loadForum(screen->m_eventId, screen->m_sourcePageType);
                                              }
                                          }});
    if (errorView()) errorView()->setObjectName(QStringLiteral("vod.evidavozide.match.forum.error"));
}

void ForumTabViewController::evaluate(const std::string& script) { evaluateJavaScript(script); }

void ForumTabViewController::evaluate(const std::string& script, ScriptCompletion completion) {
    evaluateJavaScriptForJson(script, std::move(completion));
}

// The name is not passed on: a message to any handler added here ends in
// didReceiveForumProfileClick.
void ForumTabViewController::addScriptMessageHandler(const std::string& name, const std::string& script) {
    std::weak_ptr<platform::ui::ViewController> weakSelf = weak_from_this();
    auto& webPage = makeWebViewIfNeeded();
    webPage.addScriptMessageHandler(name, [weakSelf](const QVariant& body) {
        auto screen = std::static_pointer_cast<ForumTabViewController>(weakSelf.lock());
        if (!screen || !screen->m_presenter) return;
        const auto json = jsonFromScriptValue(body);
        if (!json) return;
        // Read when the message arrives, so the flag passed on describes the page shown then, not
        // the one present when the handler was added.
        const platform::Url page(screen->webView()->url().toString().toStdString());
        screen->m_presenter->didReceiveForumProfileClick(*json, screen->m_presenter->isForumPage(page));
    });
    webPage.addUserScript(QString::fromStdString(script), true, true);
}

}  // namespace quorva
