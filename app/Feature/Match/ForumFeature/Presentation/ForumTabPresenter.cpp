#include "app/Feature/Match/ForumFeature/Presentation/ForumTabPresenter.h"

#include "app/Utils/Extensions/UrlHelpers.h"
#include "app/Utils/Logging/DLog.h"

#include <nlohmann/json.hpp>

namespace quorva {

std::string ForumTabPresenter::profileClickScript() const {
    // Without an origin of its own the forum base accepts no message at all. The origin is made
    // of host-name characters only: it needs no escaping inside the quotes.
    const std::string origin = webOrigin(m_forumBaseUrl).value_or("");
    return R"js(window.addEventListener('message', function (event) {
  var forum = ')js" + origin + R"js(';
  if (!forum || event.origin !== forum) return;
  var data = event.data;
  if (data && data.id === 'vesk' && data.userId !== undefined && data.userId !== null) {
    window.webkit.messageHandlers.onForumProfileClicked.postMessage(data.userId);
  }
}, false);)js";
}

ForumTabPresenter::ForumTabPresenter(std::shared_ptr<ForumTabUseCaseProtocol> forumTabUseCase,
                                     std::shared_ptr<MatchTrackingUseCaseProtocol> trackingUseCase,
                                     std::shared_ptr<WebViewTrackingUseCaseProtocol> webViewTrackingUseCase,
                                     std::shared_ptr<ForumWebViewUseCaseProtocol> forumWebViewUseCase,
                                     platform::Url forumBaseUrl)
    : m_forumTabUseCase(std::move(forumTabUseCase)),
      m_trackingUseCase(std::move(trackingUseCase)),
      m_webViewTrackingUseCase(std::move(webViewTrackingUseCase)),
      m_forumWebViewUseCase(std::move(forumWebViewUseCase)),
      m_forumBaseUrl(std::move(forumBaseUrl)) {}

ForumTabPresenter::~ForumTabPresenter() { *m_alive = false; }

bool ForumTabPresenter::isForumPage(const platform::Url& url) const {
    const auto forum = webOrigin(m_forumBaseUrl);
    return forum && webOrigin(url) == forum;
}

void ForumTabPresenter::viewWillAppear(std::int64_t eventId, ForumSourcePageType sourcePageType,
                                       bool isFirstViewWillAppear) {
    if (isFirstViewWillAppear && m_view) {
        loadForum(eventId, sourcePageType);
        if (m_view) m_view->addScriptMessageHandler(kProfileHandler, profileClickScript());
    }
    // Every appearance is a view of the forum, as long as its event (or bet) is still there.
    if (const auto labels = m_forumTabUseCase->eventLabels(eventId, sourcePageType)) {
        m_trackingUseCase->trackingRepository().trackForumPage({{}, labels->event, labels->competition, labels->sport});
    }
}

void ForumTabPresenter::loadForum(std::int64_t eventId, ForumSourcePageType sourcePageType) {
    if (!m_view) return;
    if (const auto url = m_forumTabUseCase->getForumUrl(eventId, sourcePageType)) {
        m_view->load(*url);
    } else {
        m_view->showErrorView();
    }
}

void ForumTabPresenter::webViewDidFinishLoading(const platform::Url& pageUrl) {
    // The tracking ids and the member's state belong to the forum's own pages only.
    if (!m_view || !isForumPage(pageUrl)) return;
    m_view->evaluate(m_webViewTrackingUseCase->localStorageScripts());
    m_view->evaluate(ForumWebViewUseCase::kStateScript,
                     [alive = std::weak_ptr<bool>(m_alive), useCase = m_forumWebViewUseCase](
                         const std::optional<platform::JsonValue>& result, const std::optional<std::string>& error) {
                         const auto present = alive.lock();
                         if (!present || !*present) return;
                         useCase->updateUserIdentifierIfNeeded(result, error);
                     });
}

void ForumTabPresenter::didReceiveForumProfileClick(const platform::JsonValue& body, bool isFromForum) {
    if (!isFromForum) {
        DLOG_WARNING(std::string("Forum profile click refused: not from the forum, a ") + body.type_name());
        return;
    }
    // Only a positive whole number names a member; a text or a fraction does not.
    if (!body.is_number_integer()) return;
    const auto userId = body.is_number_unsigned() ? static_cast<std::int64_t>(body.get<std::uint64_t>())
                                                  : body.get<std::int64_t>();
    const auto coordinator = m_coordinator.lock();
    if (userId <= 0 || !coordinator) return;
    coordinator->goToForumProfile(userId);
}

void ForumTabPresenter::didFailLoading() {
    if (m_view) m_view->showErrorView();
}

}  // namespace quorva
