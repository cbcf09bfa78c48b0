/*
 * Moves the player between the privacy screens on one navigation stack. A destination becomes
 * either a pushed web page or the pushed cookie settings, and links followed inside a web page
 * come back here through its delegate call, which may lead to another push. The stack and the
 * parent coordinator are held weakly, so once the stack is gone, navigating and dismissing do
 * nothing. The object must be owned by a shared_ptr, since pushing a screen hands out weak
 * references to it.
 */
#include "app/Feature/Privacy/Presentation/PrivacyCoordinator.h"

#include "app/Feature/Privacy/Presentation/PrivacyLinks.h"
#include "app/Utils/PopIn/ZNTAlertViewController.h"
#include "app/Utils/Resources/R.h"

#include "platform/core/AsciiCase.h"

namespace quorva {

PrivacyCoordinator::PrivacyCoordinator(std::weak_ptr<platform::ui::NavigationController> navigationController,
                                       std::weak_ptr<AppCoordinatorProtocol> parentCoordinator,
                                       std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase, Screens screens)
    : m_navigationController(std::move(navigationController)),
      m_parentCoordinator(std::move(parentCoordinator)),
      m_configurationUseCase(std::move(configurationUseCase)),
      m_screens(std::move(screens)) {
    if (const auto navigation = m_navigationController.lock()) navigation->setDelegate(this);
}

PrivacyCoordinator::~PrivacyCoordinator() {
    // The stack may have been given another delegate since, and that one must stay; clearing only
    // its own registration avoids leaving a pointer to a destroyed object.
    const auto navigation = m_navigationController.lock();
    if (navigation && navigation->delegate() == this) navigation->setDelegate(nullptr);
}

void PrivacyCoordinator::navigate(PrivacyDestination destination) {
    const auto navigation = m_navigationController.lock();
    if (!navigation) return;
    switch (destination) {
    case PrivacyDestination::privateLifeCharter:
        return pushWebPage({m_configurationUseCase->privacyPolicyUrl(), R::string::privateLifeCharter::pageTitle(),
                            WebViewErrorInformation{R::string::common::error(), R::string::privateLifeCharter::error()}});
    case PrivacyDestination::partners:
        return pushWebPage({m_configurationUseCase->privacyPartnersUrl(), R::string::partners::title(),
                            WebViewErrorInformation{R::string::common::error(), R::string::partners::error()}});
    case PrivacyDestination::manageCookies:
        // The settings get a weak reference, so a screen on the stack does not keep this
        // coordinator alive. Without a factory nothing is pushed.
        if (m_screens.makeManageCookies) navigation->pushViewController(m_screens.makeManageCookies(weak_from_this()), true);
        return;
    }
}

void PrivacyCoordinator::pushWebPage(WebViewUIModel model) {
    const auto navigation = m_navigationController.lock();
    if (!navigation) return;
    auto page = std::make_shared<ZNTWebViewController>(std::move(model), true, m_screens.mainQueue);
    // Without a factory the page is still pushed, just with no presenter set here.
    if (m_screens.makeWebPagePresenter) page->setPresenter(m_screens.makeWebPagePresenter());
    page->setDelegate(std::weak_ptr<ZNTWebViewControllerDelegate>(shared_from_this()));
    navigation->pushViewController(page, true);
}

void PrivacyCoordinator::dismiss() {
    const auto navigation = m_navigationController.lock();
    if (!navigation) return;
    // The closure captures weak references, so a pending dismissal prolongs neither coordinator's
    // life. If either is gone when it runs, the parent is not told.
    navigation->dismiss(true, [weak = weak_from_this(), parent = m_parentCoordinator] {
        const auto self = weak.lock();
        const auto app = parent.lock();
        if (!self || !app) return;
        // Clears the app coordinator's hold on this coordinator, follows a link that waited for
        // the answer and asks for the notification permission a moment later.
        app->privacyCoordinatorDidFinish();
    });
}

bool PrivacyCoordinator::webViewControllerShouldNavigateTo(ZNTWebViewController&, const platform::Url& url) {
    const auto address = platform::asciiLowercased(url.absoluteString());
    // Looks for the cookies address anywhere in the link, ignoring ASCII case, so a link with
    // something after that address still opens the settings.
    if (address.find(platform::asciiLowercased(PrivacyLinks::cookies().absoluteString())) != std::string::npos) {
        navigate(PrivacyDestination::manageCookies);
    } else if (m_screens.openOutside) {
        m_screens.openOutside(url);
    }
    // False for either branch: the link has been dealt with here, or dropped if openOutside is
    // unset.
    return false;
}

void PrivacyCoordinator::willShow(platform::ui::NavigationController& navigation, platform::ui::ViewController& controller,
                                  bool animated) {
    // Decided by the type of the controller about to show, so going back from a page to the card
    // hides the bar again.
    navigation.setNavigationBarHidden(dynamic_cast<ZNTAlertViewController*>(&controller) != nullptr, animated);
}

}  // namespace quorva
