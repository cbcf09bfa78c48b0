#pragma once

#include "app/Utils/Navigation/AppCoordinatorProtocol.h"
#include "app/Utils/Navigation/PrivacyCoordinatorProtocol.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewController.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewPresenterProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/ui/NavigationController.h"

#include <functional>
#include <memory>

namespace quorva {

// Drives the consent screens inside the pop-in's own navigation stack: the cookie settings and
// the two privacy pages are pushed there, and leaving closes the whole stack and hands control
// back to the app coordinator. Main thread only.
class PrivacyCoordinator final : public PrivacyCoordinatorProtocol,
                                 public ZNTWebViewControllerDelegate,
                                 public platform::ui::NavigationControllerDelegate,
                                 public std::enable_shared_from_this<PrivacyCoordinator> {
public:
    // How the pushed screens are made; the composition root gives them.
    struct Screens {
        // The cookie settings, whose presenter holds `coordinator`.
        std::function<std::shared_ptr<platform::ui::ViewController>(std::weak_ptr<PrivacyCoordinatorProtocol> coordinator)>
            makeManageCookies;
        // The shared web page's presenter; may answer none.
        std::function<std::shared_ptr<ZNTWebViewPresenterProtocol>()> makeWebPagePresenter;
        // Hands an address to the system.
        std::function<void(const platform::Url&)> openOutside;
        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
    };

    // Becomes the navigation controller's delegate.
    PrivacyCoordinator(std::weak_ptr<platform::ui::NavigationController> navigationController,
                       std::weak_ptr<AppCoordinatorProtocol> parentCoordinator,
                       std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase, Screens screens);
    ~PrivacyCoordinator() override;

    // PrivacyCoordinatorProtocol
    void navigate(PrivacyDestination destination) override;
    void dismiss() override;

    // ZNTWebViewControllerDelegate: a privacy page never leaves in place; the cookie-settings
    // address opens the settings here, any other opens outside.
    bool webViewControllerShouldNavigateTo(ZNTWebViewController& controller, const platform::Url& url) override;

    // NavigationControllerDelegate: the bar hides over the pop-in's card, shows over the pages.
    void willShow(platform::ui::NavigationController& navigation, platform::ui::ViewController& controller,
                  bool animated) override;

private:
    void pushWebPage(WebViewUIModel model);

    std::weak_ptr<platform::ui::NavigationController> m_navigationController;
    std::weak_ptr<AppCoordinatorProtocol> m_parentCoordinator;
    std::shared_ptr<ConfigurationUseCaseProtocol> m_configurationUseCase;
    Screens m_screens;
};

}  // namespace quorva
