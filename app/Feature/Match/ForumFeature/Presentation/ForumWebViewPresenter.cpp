/*
 * Adds one step to the shared web page's load handling: on an accepted page it runs a script and
 * hands the outcome, value or error, to the forum use case. The answer comes through a completion
 * that may run later, so that completion holds what it needs itself and never touches the
 * presenter.
 */
#include "app/Feature/Match/ForumFeature/Presentation/ForumWebViewPresenter.h"

#include <nlohmann/json.hpp>

namespace quorva {

ForumWebViewPresenter::ForumWebViewPresenter(std::shared_ptr<ZNTWebViewUseCaseProtocol> webViewUseCase,
                                             std::shared_ptr<WebViewTrackingUseCaseProtocol> webViewTrackingUseCase,
                                             std::shared_ptr<ForumWebViewUseCaseProtocol> forumWebViewUseCase)
    : ZNTWebViewPresenter(std::move(webViewUseCase), std::move(webViewTrackingUseCase)),
      m_forumWebViewUseCase(std::move(forumWebViewUseCase)) {}

// Marks the flag for a completion that has already locked it; after destruction the weak pointer
// no longer locks at all.
ForumWebViewPresenter::~ForumWebViewPresenter() { *m_alive = false; }

void ForumWebViewPresenter::webViewDidFinishLoading(const platform::Url& mainFrameUrl) {
    ZNTWebViewPresenter::webViewDidFinishLoading(mainFrameUrl);
    // The member's state is read from the forum's own trusted pages only.
    if (!view() || !isTrustedPage(mainFrameUrl)) return;
    // The use case is captured as a shared pointer and the flag as a weak one: the first stays
    // usable, while the second does not prolong the flag's life.
    view()->evaluateJavaScript(ForumWebViewUseCase::kStateScript,
                               [alive = std::weak_ptr<bool>(m_alive), useCase = m_forumWebViewUseCase](
                                   const std::optional<platform::JsonValue>& result,
                                   const std::optional<std::string>& error) {
                                   const auto present = alive.lock();
                                   if (!present || !*present) return;
                                   useCase->updateUserIdentifierIfNeeded(result, error);
                               });
}

}  // namespace quorva
