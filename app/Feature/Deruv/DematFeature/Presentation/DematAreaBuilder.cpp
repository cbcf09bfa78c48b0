#include "app/Feature/Deruv/DematFeature/Presentation/DematAreaBuilder.h"

#include "app/Feature/Deruv/CartFeature/Presentation/MyCartTabViewController.h"
#include "app/Feature/Deruv/DematFeature/Presentation/DematCoordinator.h"
#include "app/Feature/Deruv/DematFeature/Presentation/DematViewController.h"
#include "app/Feature/Deruv/DematFeature/Presentation/MyQRCodesPageViewController.h"
#include "app/Navigation/DesktopNavigation.h"
#include "app/Navigation/NotBuiltViewController.h"

namespace quorva {

void DematAreaBuilder::install(DesktopNavigation& navigation, Dependencies dependencies) {
    struct State {
        Dependencies dependencies;
        std::weak_ptr<AppCoordinatorProtocol> appCoordinator;
        std::weak_ptr<DematCoordinator> coordinator;
    };
    auto state = std::make_shared<State>(State{std::move(dependencies), navigation.coordinator(), {}});
    navigation.setDematCoordinatorBuilder([state]() -> std::shared_ptr<DematCoordinatorProtocol> {
        auto coordinator = std::make_shared<DematCoordinator>(DematCoordinator::Dependencies{
            state->dependencies.cart.cartUseCase, state->dependencies.cart.cartStore, state->appCoordinator});
        state->coordinator = coordinator;
        return coordinator;
    });
    navigation.screens().registerBuilder(AppScreen::Kind::dematArea, [state](const AppScreen&) {
        auto presenter = std::make_shared<CartPresenter>(state->dependencies.cart);
        auto cartPage = std::make_shared<MyCartTabViewController>(presenter);
        auto codesPage = std::make_shared<MyQRCodesPageViewController>(std::make_shared<MyQRCodesPagePresenter>(
            state->dependencies.codesUseCase, state->dependencies.codesRepository));
        auto betsPage = std::make_shared<NotBuiltViewController>("myBets");
        const std::weak_ptr<DematCoordinator> weakCoordinator = state->coordinator;
        auto container = std::make_shared<DematViewController>(
            DematViewController::Pages{cartPage, codesPage, betsPage},
            [weakCoordinator] {
                if (const auto coordinator = weakCoordinator.lock()) coordinator->close();
            },
            [weak = std::weak_ptr<CartPresenter>(presenter)] {
                if (const auto cart = weak.lock()) cart->reloadCarts(true);
            });
        if (const auto coordinator = state->coordinator.lock()) {
            coordinator->setContainer(container);
            const std::weak_ptr<DematCoordinator> weak = coordinator;
            presenter->setRoutes({[weak] {
                                      if (const auto c = weak.lock()) c->navigate(DematDestination::MyQrCodes{});
                                  },
                                  [weak] {
                                      if (const auto c = weak.lock()) c->goToHome();
                                  },
                                  [weak] {
                                      if (const auto c = weak.lock()) c->goToBoostedOdds();
                                  }});
        }
        return std::shared_ptr<platform::ui::ViewController>(container);
    });
}

}  // namespace quorva
