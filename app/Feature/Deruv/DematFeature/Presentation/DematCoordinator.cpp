#include "app/Feature/Deruv/DematFeature/Presentation/DematCoordinator.h"

#include "app/Utils/Logging/DLog.h"

#include <algorithm>
#include <type_traits>

namespace quorva {

DematCoordinator::DematCoordinator(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {}

void DematCoordinator::selectPage(DematPageIndex page) {
    if (const auto container = m_container.lock()) container->selectPage(page);
}

void DematCoordinator::popToRoot() {
    if (const auto container = m_container.lock()) container->popToRoot();
}

void DematCoordinator::showMyCartPage() { selectPage(DematPageIndex::myCart); }

void DematCoordinator::navigate(const DematCoordinatorDestination& destination) {
    std::visit(
        [this](const auto& d) {
            using D = std::decay_t<decltype(d)>;
            if constexpr (std::is_same_v<D, DematDestination::MyCart>) {
                if (d.prefill) {
                    prefill(*d.prefill);
                } else {
                    showMyCartPage();
                }
            } else if constexpr (std::is_same_v<D, DematDestination::MyBets>) {
                selectPage(DematPageIndex::myBets);
                if (const auto* live = d.destination ? std::get_if<MyBetsDestination::DetailsLive>(&*d.destination) : nullptr) {
                    goToDetailsLive(live->eventId);
                }
            } else if constexpr (std::is_same_v<D, DematDestination::Stats>) {
                showStatsWidgets(d.eventId, d.tombraSportType);
            } else if constexpr (std::is_same_v<D, DematDestination::MyTombraGrids>) {
                goToMyTombraGrids(d.betSlipId);
            } else if constexpr (std::is_same_v<D, DematDestination::MyBetsTombraGrids>) {
                if (m_dependencies.showMyBetsTombraGrids) m_dependencies.showMyBetsTombraGrids(d.betSlipId);
            } else if constexpr (std::is_same_v<D, DematDestination::FirstQRCodeDetails>) {
                // The first code's details open over the codes page.
                selectPage(DematPageIndex::myQrCodes);
                showFirstQRCodeDetails();
            } else {
                selectPage(DematPageIndex::myQrCodes);
            }
        },
        destination);
}

void DematCoordinator::prefill(const DematPrefillModel& prefill) {
    const auto* single = std::get_if<DematPrefill::Single>(&prefill);
    const auto* combined = std::get_if<DematPrefill::Combined>(&prefill);
    if (const auto* boosted = std::get_if<DematPrefill::BoostedOdds>(&prefill)) return prefillBoostedOdds(boosted->bets);
    // A link that names an outcome twice adds it once: toggling it twice would drop it.
    std::vector<OddsBettingBetIdentifiers> bets;
    for (const auto& bet : single ? single->bets : combined->bets) {
        if (std::find(bets.begin(), bets.end(), bet) == bets.end()) bets.push_back(bet);
    }
    m_dependencies.cartStore->deleteCart();
    for (const auto& bet : bets) m_dependencies.cartUseCase->toggleBet(bet.marketId, bet.pos, {});
    m_dependencies.cartUseCase->selectBetListType(single ? BetListType::single : BetListType::combined,
                                                  [](const CartDomainModel&) {});
    showMyCartPage();
}

void DematCoordinator::prefillBoostedOdds(const std::vector<BoostedOddsBetIdentifier>& bets) {
    if (const auto& boostedCart = m_dependencies.boostedOddsCartUseCase) {
        // As for the odds-betting cart: the link's boosted odds replace the cart, each once.
        std::vector<std::int64_t> ids;
        for (const auto& bet : bets) {
            if (std::find(ids.begin(), ids.end(), bet.marketId) == ids.end()) ids.push_back(bet.marketId);
        }
        boostedCart->removeAllBets([](const BoostedOddsCartDomainModel&) {});
        for (const auto id : ids) boostedCart->toggleBet(id, [](const auto&) {});
    }
    showMyCartPage();
}

void DematCoordinator::goToMyTombraGrids(const std::string& betSlipId) {
    if (m_dependencies.showMyTombraGrids) m_dependencies.showMyTombraGrids(betSlipId);
}

void DematCoordinator::goToCombiBoostGrid() {
    if (m_dependencies.showCombiBoostGrid) m_dependencies.showCombiBoostGrid();
}

void DematCoordinator::goToQRCodeDetails(const std::string& betSlipId) {
    if (m_dependencies.showQRCodeDetails) m_dependencies.showQRCodeDetails(betSlipId);
}

void DematCoordinator::goToBetShare(const std::string& betSlipId, const BetSlipType& type) {
    if (m_dependencies.showBetShare) m_dependencies.showBetShare(betSlipId, type);
}

void DematCoordinator::showFirstQRCodeDetails() {
    if (m_dependencies.showQRCodeDetails) m_dependencies.showQRCodeDetails(std::nullopt);
}

void DematCoordinator::goToPointsOfSaleMap() {
    if (const auto app = m_dependencies.appCoordinator.lock()) app->navigate(AppDestination::Map{});
}

void DematCoordinator::goToDetailsLive(std::int64_t eventId) {
    // Refused without a stored bet on the event: nothing opens, the player stays on my bets.
    if (m_dependencies.showDetailsLive && m_dependencies.showDetailsLive(eventId)) return;
    DLOG_WARNING("Unable to find event for id " + std::to_string(eventId) + ", go to home instead");
}

void DematCoordinator::showStatsWidgets(std::int64_t eventId, const std::optional<std::string>& tombraSportType) {
    if (m_dependencies.showStatsWidgets) m_dependencies.showStatsWidgets(eventId, tombraSportType);
}

void DematCoordinator::navigateApp(const AppCoordinatorDestination& destination) {
    if (const auto app = m_dependencies.appCoordinator.lock()) app->navigate(destination);
}

void DematCoordinator::goToHome() {
    if (const auto app = m_dependencies.appCoordinator.lock()) app->navigate(AppDestination::Home{});
}

void DematCoordinator::goToBoostedOdds() {
    if (const auto app = m_dependencies.appCoordinator.lock()) app->navigate(AppDestination::BoostedOdds{});
}

void DematCoordinator::close() {
    if (const auto app = m_dependencies.appCoordinator.lock()) app->closeDemat();
}

}  // namespace quorva
