#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsCartUseCaseProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartStoreUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartUseCaseProtocol.h"
#include "app/Feature/Deruv/DematFeature/Presentation/DematContainerProtocol.h"
#include "app/Feature/Deruv/DematFeature/Presentation/DematCoordinatorProtocol.h"
#include "app/Feature/Deruv/DematFeature/Presentation/DematNavigationProtocol.h"
#include "app/Utils/Models/BetSlipType.h"
#include "app/Utils/Navigation/AppCoordinatorProtocol.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// Navigation inside the bet-slip area: its pages, the pre-filling of the cart from links, and
// the screens pushed on the area's stack or presented from it. It holds the app coordinator,
// the stack and the container weakly.
class DematCoordinator : public DematCoordinatorProtocol {
public:
    struct Dependencies {
        std::shared_ptr<CartUseCaseProtocol> cartUseCase;
        std::shared_ptr<CartStoreUseCase> cartStore;
        std::weak_ptr<AppCoordinatorProtocol> appCoordinator;
        // The boosted-odds cart a link pre-fills; without it such a link only opens the cart.
        std::shared_ptr<BoostedOddsCartUseCaseProtocol> boostedOddsCartUseCase = nullptr;
        // Whether a valid code is stored, for the first code's details; without it they open.
        std::function<bool()> hasValidQRCode = nullptr;
        // Whether a validated bet on the event is stored, for its live details.
        std::function<bool(std::int64_t eventId)> hasStoredBet = nullptr;
        // A main screen at most 568 points high, where the share screen comes as a sheet; it takes the
        // whole screen everywhere else.
        std::function<bool()> isSmallScreen = nullptr;
        // Opens the statistics tabs of an event, or the alert that it has none.
        std::function<void(std::int64_t eventId, const std::optional<std::string>& tombraSportType)> showStatsWidgets =
            nullptr;
    };

    explicit DematCoordinator(Dependencies dependencies);

    void setContainer(std::weak_ptr<DematContainerProtocol> container) { m_container = std::move(container); }
    void setNavigation(std::weak_ptr<DematNavigationProtocol> navigation) { m_navigation = std::move(navigation); }

    void navigate(const DematCoordinatorDestination& destination) override;
    void popToRoot() override;
    void goToHome() override;
    void goToBoostedOdds() override;
    void showMyCartPage();
    void goToQRCodeDetails(const std::string& betSlipId);
    void showFirstQRCodeDetails();
    void goToPointsOfSaleMap();
    void goToCombiBoostGrid();
    void goToBetShare(const std::string& betSlipId, const BetSlipType& type);
    void goToMyTombraGrids(const std::string& betSlipId);
    // The live details of a stored bet's event, from my bets; one push at a time.
    void goToDetailsLive(std::int64_t eventId);
    void showStatsWidgets(std::int64_t eventId, const std::optional<std::string>& tombraSportType);
    // Any other screen of the app, through the app coordinator.
    void navigateApp(const AppCoordinatorDestination& destination);
    void close() override;

private:
    void selectPage(DematPageIndex page);
    void push(const DematAreaScreen& screen, bool showsNavigationBar);
    void prefill(const DematPrefillModel& prefill);
    void prefillBoostedOdds(const std::vector<BoostedOddsBetIdentifier>& bets);

    Dependencies m_dependencies;
    std::weak_ptr<DematContainerProtocol> m_container;
    std::weak_ptr<DematNavigationProtocol> m_navigation;
    // True while the live details' push is under way; shared with that push's completion.
    std::shared_ptr<bool> m_isPushingViewController = std::make_shared<bool>(false);
};

}  // namespace quorva
