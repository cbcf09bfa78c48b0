#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsCartUseCaseProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartStoreUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartUseCaseProtocol.h"
#include "app/Feature/Deruv/DematFeature/Presentation/DematContainerProtocol.h"
#include "app/Feature/Deruv/DematFeature/Presentation/DematCoordinatorProtocol.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/BetSlipType.h"
#include "app/Navigation/AppCoordinatorProtocol.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// Navigation inside the bet-slip area: its pages and the pre-filling of the cart from links.
// It holds the app coordinator and the container weakly.
class DematCoordinator : public DematCoordinatorProtocol {
public:
    struct Dependencies {
        std::shared_ptr<CartUseCaseProtocol> cartUseCase;
        std::shared_ptr<CartStoreUseCase> cartStore;
        std::weak_ptr<AppCoordinatorProtocol> appCoordinator;
        // Opens the code details on a slip, or on the first one.
        std::function<void(const std::optional<std::string>& betSlipId)> showQRCodeDetails;
        // The boosted-odds cart a link pre-fills; without it such a link only opens the cart.
        std::shared_ptr<BoostedOddsCartUseCaseProtocol> boostedOddsCartUseCase = nullptr;
        // Pushes the combi-boost grid on the area's stack.
        std::function<void()> showCombiBoostGrid = nullptr;
        // Presents the share screen of a validated slip.
        std::function<void(const std::string& betSlipId, const BetSlipType& type)> showBetShare = nullptr;
        // Opens the live details of a stored bet's event; false when no bet on it is stored.
        std::function<bool(std::int64_t eventId)> showDetailsLive = nullptr;
        // Opens the statistics tabs of an event, or the alert that it has none.
        std::function<void(std::int64_t eventId, const std::optional<std::string>& tombraSportType)> showStatsWidgets =
            nullptr;
        // Pushes the read-only grids of a stored pool-game code slip.
        std::function<void(const std::string& betSlipId)> showMyTombraGrids = nullptr;
        // Pushes the followed grids of a validated pool-game slip.
        std::function<void(const std::string& betSlipId)> showMyBetsTombraGrids = nullptr;
    };

    explicit DematCoordinator(Dependencies dependencies);

    void setContainer(std::weak_ptr<DematContainerProtocol> container) { m_container = std::move(container); }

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
    // The live details of a stored bet's event, from my bets; nothing opens without such a bet.
    void goToDetailsLive(std::int64_t eventId);
    void showStatsWidgets(std::int64_t eventId, const std::optional<std::string>& tombraSportType);
    // Any other screen of the app, through the app coordinator.
    void navigateApp(const AppCoordinatorDestination& destination);
    void close() override;

private:
    void selectPage(DematPageIndex page);
    void prefill(const DematPrefillModel& prefill);
    void prefillBoostedOdds(const std::vector<BoostedOddsBetIdentifier>& bets);

    Dependencies m_dependencies;
    std::weak_ptr<DematContainerProtocol> m_container;
};

}  // namespace quorva
