#pragma once

#include "app/Feature/Menu/Domain/KOWUseCaseProtocol.h"
#include "app/Feature/Menu/Domain/MenuPromosUseCaseProtocol.h"
#include "app/Feature/Menu/Domain/MenuTrackingUseCaseProtocol.h"
#include "app/Feature/Menu/Domain/MenuUseCaseProtocol.h"
#include "app/Feature/Menu/Presentation/MenuPresenterProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <functional>
#include <memory>

namespace quorva {

// The side menu's sections, built afresh from the flags at each build, and what each tap opens.
class MenuPresenter final : public MenuPresenterProtocol, public std::enable_shared_from_this<MenuPresenter> {
public:
    struct Dependencies {
        std::shared_ptr<MenuTrackingUseCaseProtocol> trackingUseCase;
        std::shared_ptr<MenuUseCaseProtocol> menuUseCase;
        std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase;
        std::shared_ptr<KOWUseCaseProtocol> kowUseCase;
        std::shared_ptr<MenuPromosUseCaseProtocol> promosUseCase;
        // Hands an address to the system.
        std::function<void(const platform::Url&)> openUrl;
    };

    explicit MenuPresenter(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

    void setView(std::weak_ptr<MenuViewProtocol> view) override { m_view = std::move(view); }
    void setCoordinator(std::weak_ptr<AppCoordinatorProtocol> coordinator) override { m_coordinator = std::move(coordinator); }
    void buildSections(bool isNewPromoAvailable) override;
    void refreshMenu() override;
    void didSelect(MenuTableViewItem item) override;
    void didSelect(const MenuTableViewSection& section) override;
    void openNewsletter() override;
    void openTwitter() override;
    void openFacebook() override;

private:
    void navigate(const AppCoordinatorDestination& destination);
    // Opens the address only while a view is attached; the click goes in any case.
    void openSocial(platform::Url (MenuUseCaseProtocol::*address)() const, const char* clickName);

    Dependencies m_deps;
    std::weak_ptr<MenuViewProtocol> m_view;
    std::weak_ptr<AppCoordinatorProtocol> m_coordinator;
};

}  // namespace quorva
