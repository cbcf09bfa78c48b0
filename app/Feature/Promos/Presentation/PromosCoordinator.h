#pragma once

#include "app/Feature/Promos/Presentation/PromosCoordinatorProtocol.h"
#include "app/Utils/Navigation/AppCoordinatorProtocol.h"
#include "app/Utils/Navigation/AppCoordinatorTabBarProtocol.h"

#include <functional>
#include <memory>

namespace quorva {

// Opens a promotion's link from the selected tab: a deep link from the tab's root, a web page
// in the shared web view above the screen, a browser page outside the app. Only https addresses
// open in the web view or the browser.
class PromosCoordinator final : public PromosCoordinatorProtocol {
public:
    using OpenOutside = std::function<bool(const platform::Url&)>;

    PromosCoordinator(std::weak_ptr<AppCoordinatorTabBarProtocol> navigationController,
                      std::weak_ptr<AppCoordinatorProtocol> appCoordinator, OpenOutside openOutside)
        : m_navigationController(std::move(navigationController)),
          m_appCoordinator(std::move(appCoordinator)),
          m_openOutside(std::move(openOutside)) {}

    void navigate(const PromosCoordinatorDestination& destination) override;
    void openWebView(const platform::Url& url) override;

    static bool isSecureWebAddress(const platform::Url& url);

private:
    std::weak_ptr<AppCoordinatorTabBarProtocol> m_navigationController;
    std::weak_ptr<AppCoordinatorProtocol> m_appCoordinator;
    OpenOutside m_openOutside;
};

}  // namespace quorva
