#pragma once

#include "app/Feature/Match/ForumFeature/Domain/ForumTabUseCase.h"
#include "app/Feature/Match/ForumFeature/Domain/ForumWebViewUseCase.h"
#include "app/Feature/Match/ForumFeature/Presentation/ForumCoordinatorProtocol.h"
#include "app/Feature/Match/ForumFeature/Presentation/ForumTabViewProtocol.h"
#include "app/Feature/Match/OfferFeature/Domain/MatchTrackingUseCaseProtocol.h"
#include "app/Utils/Navigation/WebView/WebViewTrackingUseCaseProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// The forum tab of a match or of a stored bet: one load at the first appearance, the profile
// click listener, the "forum" screen view at every appearance, and after each load the
// tracking ids and the forum identity, on the forum's own host only.
class ForumTabPresenter {
public:
    static constexpr const char* kProfileHandler = "onForumProfileClicked";
    // The listener of the profile messages: it takes those posted from the forum's own origin only.
    std::string profileClickScript() const;

    ForumTabPresenter(std::shared_ptr<ForumTabUseCaseProtocol> forumTabUseCase,
                      std::shared_ptr<MatchTrackingUseCaseProtocol> trackingUseCase,
                      std::shared_ptr<WebViewTrackingUseCaseProtocol> webViewTrackingUseCase,
                      std::shared_ptr<ForumWebViewUseCaseProtocol> forumWebViewUseCase, platform::Url forumBaseUrl);
    ~ForumTabPresenter();

    void setView(ForumTabViewProtocol* view) { m_view = view; }
    ForumTabViewProtocol* view() const { return m_view; }
    // Opens the members' profiles; the tab's builder keeps it alive.
    void setCoordinator(std::weak_ptr<ForumCoordinatorProtocol> coordinator) { m_coordinator = std::move(coordinator); }

    void viewWillAppear(std::int64_t eventId, ForumSourcePageType sourcePageType, bool isFirstViewWillAppear);
    void loadForum(std::int64_t eventId, ForumSourcePageType sourcePageType);
    // `pageUrl`: the main frame's address once the navigation ended.
    void webViewDidFinishLoading(const platform::Url& pageUrl);
    // A message of the profile listener; `isFromForum` when the main frame is on the forum's host.
    void didReceiveForumProfileClick(const platform::JsonValue& body, bool isFromForum);
    void didFailLoading();

    // The page is the forum's when its origin (scheme, host and port) is the forum base's.
    // The forum's screens load nothing else, in any frame.
    bool isForumPage(const platform::Url& url) const;

private:
    std::shared_ptr<ForumTabUseCaseProtocol> m_forumTabUseCase;
    std::shared_ptr<MatchTrackingUseCaseProtocol> m_trackingUseCase;
    std::shared_ptr<WebViewTrackingUseCaseProtocol> m_webViewTrackingUseCase;
    std::shared_ptr<ForumWebViewUseCaseProtocol> m_forumWebViewUseCase;
    platform::Url m_forumBaseUrl;
    ForumTabViewProtocol* m_view = nullptr;
    std::weak_ptr<ForumCoordinatorProtocol> m_coordinator;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace quorva
