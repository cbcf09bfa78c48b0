#pragma once

#include "app/Feature/Match/ForumFeature/Domain/ForumTabUseCase.h"
#include "app/Feature/Match/ForumFeature/Domain/ForumWebViewUseCase.h"
#include "app/Feature/Match/ForumFeature/Presentation/ForumTabViewProtocol.h"
#include "app/Navigation/WebView/WebViewTrackingUseCaseProtocol.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// The forum tab of a match or of a stored bet: one load at the first appearance, the profile
// click listener, and after each load the tracking ids and the forum identity, on the forum's
// own host only.
class ForumTabPresenter {
public:
    static constexpr const char* kProfileHandler = "onForumProfileClicked";
    // The listener of the profile messages: it takes those posted from the forum's own origin only.
    std::string profileClickScript() const;

    using OpenProfile = std::function<void(std::int64_t userId)>;

    ForumTabPresenter(std::shared_ptr<ForumTabUseCaseProtocol> forumTabUseCase,
                      std::shared_ptr<WebViewTrackingUseCaseProtocol> webViewTrackingUseCase,
                      std::shared_ptr<ForumWebViewUseCaseProtocol> forumWebViewUseCase, platform::Url forumBaseUrl);
    ~ForumTabPresenter();

    void setView(ForumTabViewProtocol* view) { m_view = view; }
    ForumTabViewProtocol* view() const { return m_view; }
    // The forum coordinator's profile opening; held as the coordinator's weak reference.
    void setOpenProfile(OpenProfile openProfile) { m_openProfile = std::move(openProfile); }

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
    std::shared_ptr<WebViewTrackingUseCaseProtocol> m_webViewTrackingUseCase;
    std::shared_ptr<ForumWebViewUseCaseProtocol> m_forumWebViewUseCase;
    platform::Url m_forumBaseUrl;
    ForumTabViewProtocol* m_view = nullptr;
    OpenProfile m_openProfile;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace quorva
