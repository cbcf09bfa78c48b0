/*
 * Turns a destination in the bet-slip area into a page switch on the container, a screen on the
 * area's stack or a request to the app coordinator. The destination's type picks the branch in
 * navigate(), which hands over to the methods below it. The container and the stack are set after
 * construction and, like the app coordinator, are locked at the moment of use, so a request made
 * while its receiver is missing does nothing. Links that fill the cart change it first and show
 * the cart page last.
 */
#include "app/Feature/Deruv/DematFeature/Presentation/DematCoordinator.h"

#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Helpers/Overloaded.h"

#include <algorithm>

namespace quorva {

DematCoordinator::DematCoordinator(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {}

void DematCoordinator::selectPage(DematPageIndex page) {
    if (const auto container = m_container.lock()) container->selectPage(page);
}

// Goes through the container because the stack's protocol offers push and present but no way back;
// the container reaches the stack as its navigation controller.
void DematCoordinator::popToRoot() {
    if (const auto container = m_container.lock()) container->popToRoot();
}

void DematCoordinator::showMyCartPage() { selectPage(DematPageIndex::myCart); }

// For pushes that need no word of their end: the completion is empty and the result is dropped, so
// a screen that cannot be made leaves the stack as it was.
void DematCoordinator::push(const DematAreaScreen& screen, bool showsNavigationBar) {
    if (const auto navigation = m_navigation.lock()) navigation->push(screen, showsNavigationBar, {});
}

void DematCoordinator::navigate(const DematCoordinatorDestination& destination) {
    using namespace DematDestination;
    // There is no catch-all handler, so a new kind of destination does not compile until it gets a
    // branch here.
    std::visit(Overloaded{
                   [this](const MyCart& d) {
                       // A pre-fill shows the cart page itself once the cart is filled, so this
                       // branch returns without showing it.
                       if (d.prefill) return prefill(*d.prefill);
                       showMyCartPage();
                   },
                   [this](const MyBets& d) {
                       // The page changes before the details are tried, so the details lie over my
                       // bets and a refused push still leaves the player there.
                       selectPage(DematPageIndex::myBets);
                       if (!d.destination) return;
                       // std::get needs the nested destination to hold DetailsLive; another
                       // alternative would throw std::bad_variant_access.
                       goToDetailsLive(std::get<MyBetsDestination::DetailsLive>(*d.destination).eventId);
                   },
                   [this](const QrCodeDetails& d) { goToQRCodeDetails(d.betSlipId); },
                   [this](const MyTombraGrids& d) { goToMyTombraGrids(d.betSlipId); },
                   [this](const MyBetsTombraGrids& d) { push(DematDestination::MyBetsTombraGrids{d.betSlipId}, true); },
                   [this](const BetShare& d) { goToBetShare(d.betSlipId, d.betSlipType); },
                   [this](const Stats& d) { showStatsWidgets(d.eventId, d.tombraSportType); },
                   [this](const MyQrCodes&) { selectPage(DematPageIndex::myQrCodes); },
                   [this](const FirstQRCodeDetails&) { showFirstQRCodeDetails(); },
                   [this](const Home&) { goToHome(); },
                   [this](const BoostedOdds&) { goToBoostedOdds(); },
                   [this](const PointsOfSaleMap&) { goToPointsOfSaleMap(); },
                   [this](const CombiBoostGrid&) { goToCombiBoostGrid(); },
                   [this](const ManageCookies&) { navigateApp(AppDestination::ManageCookies{}); },
                   [this](const SystemNotificationSettings&) { navigateApp(AppDestination::SystemNotificationSettings{}); },
               },
               destination);
}

// Replaces the odds-betting cart with a link's bets, then sets the list type the link asks for. A
// link with an empty list still empties the cart and opens its page.
void DematCoordinator::prefill(const DematPrefillModel& prefill) {
    const auto* single = std::get_if<DematPrefill::Single>(&prefill);
    const auto* combined = std::get_if<DematPrefill::Combined>(&prefill);
    // Boosted odds leave here, before the loop below, which relies on one of the two other
    // pointers being set: when single is null, combined is read without a check.
    if (const auto* boosted = std::get_if<DematPrefill::BoostedOdds>(&prefill)) return prefillBoostedOdds(boosted->bets);
    // A link that names an outcome twice adds it once: toggling it twice would drop it.
    std::vector<OddsBettingBetIdentifiers> bets;
    // Keeps the first of equal bets and the link's order: A, B, A becomes A, B.
    for (const auto& bet : single ? single->bets : combined->bets) {
        if (std::find(bets.begin(), bets.end(), bet) == bets.end()) bets.push_back(bet);
    }
    // The old cart has to go before the toggles: a bet that was already in it would be switched
    // off instead of added.
    m_dependencies.cartStore->deleteCart();
    for (const auto& bet : bets) m_dependencies.cartUseCase->toggleBet(bet.marketId, bet.pos, {});
    // The type follows from the link's kind and not from the number of bets, so a single link with
    // three bets still selects the single list.
    m_dependencies.cartUseCase->selectBetListType(single ? BetListType::single : BetListType::combined,
                                                  [](const CartDomainModel&) {});
    showMyCartPage();
}

// Fills the boosted-odds cart in the same order of steps as prefill(): gather, empty, toggle,
// show.
void DematCoordinator::prefillBoostedOdds(const std::vector<BoostedOddsBetIdentifier>& bets) {
    if (const auto& boostedCart = m_dependencies.boostedOddsCartUseCase) {
        // As for the odds-betting cart: the link's boosted odds replace the cart, each once.
        std::vector<std::int64_t> ids;
        // Bets count as equal by market id alone, so 7, 9, 7 gives two toggles, one for 7 and one
        // for 9.
        for (const auto& bet : bets) {
            if (std::find(ids.begin(), ids.end(), bet.marketId) == ids.end()) ids.push_back(bet.marketId);
        }
        boostedCart->removeAllBets([](const BoostedOddsCartDomainModel&) {});
        for (const auto id : ids) boostedCart->toggleBet(id, [](const auto&) {});
    }
    showMyCartPage();
}

void DematCoordinator::goToMyTombraGrids(const std::string& betSlipId) { push(DematDestination::MyTombraGrids{betSlipId}, true); }

void DematCoordinator::goToCombiBoostGrid() { push(DematDestination::CombiBoostGrid{}, true); }

// The details keep a bar of their own.
void DematCoordinator::goToQRCodeDetails(const std::string& betSlipId) { push(DematScreen::QRCodeDetails{betSlipId}, false); }

void DematCoordinator::goToBetShare(const std::string& betSlipId, const BetSlipType& type) {
    const auto navigation = m_navigation.lock();
    if (!navigation) return;
    // Without the callback this stays false and the screen is presented full screen.
    const bool small = m_dependencies.isSmallScreen && m_dependencies.isSmallScreen();
    navigation->present(DematDestination::BetShare{betSlipId, type},
                        small ? DematNavigationProtocol::Presentation::pageSheet : DematNavigationProtocol::Presentation::fullScreen);
}

void DematCoordinator::showFirstQRCodeDetails() {
    // The check comes after the page switch, so a player without a valid code still lands on the
    // code list. The empty id pushed below stands for the first code.
    selectPage(DematPageIndex::myQrCodes);
    if (m_dependencies.hasValidQRCode && !m_dependencies.hasValidQRCode()) return;
    push(DematScreen::QRCodeDetails{std::nullopt}, false);
}

void DematCoordinator::goToPointsOfSaleMap() { push(DematDestination::PointsOfSaleMap{}, true); }

// Checks for a stored bet, then for a stack, and takes the push lock last, so the early returns
// have no lock to give back.
void DematCoordinator::goToDetailsLive(std::int64_t eventId) {
    // Without a stored bet on the event nothing opens: the player stays on my bets.
    if (!m_dependencies.hasStoredBet || !m_dependencies.hasStoredBet(eventId)) {
        DLOG_WARNING("Unable to find event for id " + std::to_string(eventId) + ", go to home instead");
        return;
    }
    const auto navigation = m_navigation.lock();
    if (!navigation) {
        DLOG_WARNING("No navigation controller to push");
        return;
    }
    // A second request while the first screen is still sliding in would push the details twice, so
    // it is dropped.
    if (*m_isPushingViewController) {
        DLOG_INFO("Navigation locked");
        return;
    }
    *m_isPushingViewController = true;
    // The completion holds its own share of the flag and not this object, so it can still run
    // after the coordinator is gone. The flag is raised before the push because a stack not yet
    // loaded runs the completion inside push(); raising it afterwards would leave it set.
    const auto pushing = m_isPushingViewController;
    // A push that returns false runs no completion, so the flag is lowered here; otherwise later
    // requests for live details would be refused.
    if (!navigation->push(MyBetsDestination::DetailsLive{eventId}, true, [pushing] { *pushing = false; })) *pushing = false;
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

// The area does not dismiss itself: the close button's tap comes here from the presenter and goes
// on to the app coordinator.
void DematCoordinator::close() {
    if (const auto app = m_dependencies.appCoordinator.lock()) app->closeDemat();
}

}  // namespace quorva
