/*
 * Sends a promotion's link one of three ways, chosen by its action type. Deep links go to the app
 * coordinator as they are, while web view and browser links must pass the https test or are logged
 * and dropped. The tab bar and the app coordinator are held weakly, so a step whose target is gone
 * is skipped.
 */
#include "app/Feature/Promos/Presentation/PromosCoordinator.h"

#include "app/Utils/Extensions/UrlHelpers.h"
#include "app/Utils/Logging/DLog.h"

#include "platform/core/AsciiCase.h"

namespace quorva {

bool PromosCoordinator::isSecureWebAddress(const platform::Url& url) {
    // The scheme is compared in lower case, so "HTTPS" passes; a missing or empty host fails.
    return url.scheme() && platform::asciiLowercased(*url.scheme()) == "https" && url.host() && !url.host()->empty();
}

void PromosCoordinator::navigate(const PromosCoordinatorDestination& destination) {
    // The variant has one alternative today; a second one would make this get throw and needs its
    // own branch.
    const auto& action = std::get<PromosDestination::PromoAction>(destination);
    switch (action.actionType) {
    case PromoActionType::deeplink:
        // The destination opens from the tab's root.
        if (const auto tabs = m_navigationController.lock()) tabs->resetStack(tabs->selectedIndex());
        // Runs after the reset, which would otherwise close what the link has just opened.
        if (const auto app = m_appCoordinator.lock()) app->handleDeepLink(action.actionUrl);
        return;
    case PromoActionType::webView: openWebView(action.actionUrl); return;
    case PromoActionType::browser:
        if (!isSecureWebAddress(action.actionUrl)) {
            DLog::warning("Promotion link not opened (not https): " + loggableUrl(action.actionUrl), QUORVA_LOG_SITE);
            return;
        }
        if (m_openOutside) m_openOutside(action.actionUrl);
        return;
    }
}

void PromosCoordinator::openWebView(const platform::Url& url) {
    if (!isSecureWebAddress(url)) {
        DLog::warning("Promotion link not opened (not https): " + loggableUrl(url), QUORVA_LOG_SITE);
        return;
    }
    const auto tabs = m_navigationController.lock();
    if (!tabs) return;
    WebPageModel page;
    page.url = url;
    page.hasOwnProcessPool = true;
    tabs->present(AppScreen{AppScreen::Kind::webview, {}, page}, AppCoordinatorTabBarProtocol::Presentation::fullScreen);
}

}  // namespace quorva
