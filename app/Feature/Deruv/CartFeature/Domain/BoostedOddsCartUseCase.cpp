/*
 * Drives the boosted-odds cart from adding a combination to turning the cart into a slip. The
 * repository supplies the stored cart, and getCartDomainModel derives from it the computed cart
 * that callers receive: mapping, error checks, gains, then removal of the winnings that errors
 * make meaningless. Toggles and removals change a copy and save it, whereas updateStake changes
 * the repository's cart in place and leaves writing to saveCachedCart. Completions run before the
 * method that takes them returns.
 */
#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsCartUseCase.h"

#include "app/Data/Source/Store/CartDefaults.h"
#include "platform/core/Uuid.h"

#include <algorithm>
#include <set>

namespace quorva {

namespace {

BoostedOddsCartDomainModel emptyCart() { return BoostedOddsCartDomainModel{}; }

// A technical error concerns every bet: no winnings are left to show.
BoostedOddsCartDomainModel withTechnicalError(BoostedOddsCartDomainModel cart) {
    cart.addOrReplaceError(CartDomainError::technical());
    for (auto& bet : cart.betList) bet.winnings = std::nullopt;
    cart.winnings = std::nullopt;
    return cart;
}

bool playsCombination(const BoostedOddsCartBetDataModel& bet, std::int64_t marketBonusId) {
    return bet.combiBonus.marketBonusId == marketBonusId;
}

}  // namespace

BoostedOddsCartUseCase::BoostedOddsCartUseCase(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {}

// Plain mapping without checks or gains: the error list is empty, the bets have no winnings and
// the total keeps its initial 0.
BoostedOddsCartDomainModel BoostedOddsCartUseCase::mapCart(const BoostedOddsCartDataModel& cart) {
    BoostedOddsCartDomainModel model;
    model.betList.reserve(cart.betList.size());
    for (const auto& bet : cart.betList) model.betList.push_back(BoostedOddsCartBetDomainModel::fromDataModel(bet));
    return model;
}

BoostedOddsCartDomainModel BoostedOddsCartUseCase::getCart() {
    const auto cart = m_dependencies.boostedOddsCartRepository->getCart();
    return cart ? getCartDomainModel(*cart) : emptyCart();
}

BoostedOddsCartDomainModel BoostedOddsCartUseCase::getCartDomainModel(const BoostedOddsCartDataModel& cart) const {
    auto model = mapCart(cart);
    // Errors are looked for before the gains are computed, and updateGains can add one more, so
    // the loop below has to come after both to see the full list.
    m_dependencies.cartErrorUseCase->checkErrors(model);
    updateGains(model);
    std::set<std::string> inError;
    bool meaningless = false;
    for (const auto& error : model.errorList) {
        switch (error.errorCase()) {
        // This `continue` moves on to the next error and skips the `meaningless` line below, so a
        // gain error by itself clears no bet's winnings.
        case CartDomainError::Case::totalGain: continue;
        case CartDomainError::Case::exclusion:
        case CartDomainError::Case::betOdds:
        case CartDomainError::Case::expiredBets:
            // These errors name their bets. With bets A and B and an expired-bets error naming A,
            // A loses its winnings, B keeps them, and the cart total becomes absent.
            for (const auto& id : error.betIds()) inError.insert(id);
            break;
        // These errors concern the cart as a whole, so each bet loses its winnings.
        case CartDomainError::Case::totalOdds:
        case CartDomainError::Case::maxBetsNumber:
        case CartDomainError::Case::technical:
            for (const auto& bet : model.betList) inError.insert(bet.id);
            break;
        }
        meaningless = true;
    }
    for (auto& bet : model.betList) {
        if (inError.count(bet.id)) bet.winnings = std::nullopt;
    }
    if (meaningless) model.winnings = std::nullopt;
    return model;
}

void BoostedOddsCartUseCase::updateGains(BoostedOddsCartDomainModel& cart) const {
    const CartGainUseCaseProtocol& gain = *m_dependencies.cartGainUseCase;
    const auto limits = gain.getLimits();
    // The limits are passed to the gain rules, which return either the total or an error. The
    // error joins those found earlier, replacing one of the same kind.
    auto total = gain.computeSingleWinnings(cart.betList, limits.minPrice, limits.maxPrice);
    if (total.isSuccess()) {
        cart.winnings = total.value();
    } else {
        cart.winnings = std::nullopt;
        cart.addOrReplaceError(total.error());
    }
}

// A new cart has a fresh id, no bets and the server's time rather than the device's. Nothing is
// stored until the caller saves it.
BoostedOddsCartDataModel BoostedOddsCartUseCase::makeCart() const {
    return BoostedOddsCartDataModel{platform::makeUuidString(), {}, m_dependencies.serverDateRepository->serverNow()};
}

void BoostedOddsCartUseCase::toggleBet(std::int64_t marketBonusId, const ToggleCompletion& completion) {
    const auto stored = m_dependencies.boostedOddsCartRepository->getCart();
    // Changes go to a copy: the cached cart changes only once the write succeeded.
    auto cart = stored ? *stored : makeCart();
    const auto played = [marketBonusId](const auto& bet) { return playsCombination(bet, marketBonusId); };
    // The combination decides the direction: a first toggle of combination 7 adds a bet on it, a
    // second one removes it.
    if (std::none_of(cart.betList.begin(), cart.betList.end(), played)) {
        addBet(marketBonusId, std::move(cart), completion);
        return;
    }
    // Removes each bet on the combination, not just the first.
    std::erase_if(cart.betList, played);
    // A cart left without bets stays stored, empty.
    const auto written = m_dependencies.boostedOddsCartRepository->save(
        std::make_shared<BoostedOddsCartDataModel>(std::move(cart)));
    // The completion is optional, so it is tested only after the write has been made.
    if (!completion) return;
    if (written.isFailure()) {
        completion(platform::err(CartDomainError::technical()));
    } else {
        completion(platform::ok());
    }
}

void BoostedOddsCartUseCase::addBet(std::int64_t marketBonusId, BoostedOddsCartDataModel cart,
                                    const ToggleCompletion& completion) {
    auto& repository = *m_dependencies.boostedOddsCartRepository;
    const auto fail = [&] {
        if (completion) completion(platform::err(CartDomainError::technical()));
    };
    auto lines = repository.listOfferBonus({marketBonusId});
    const auto rows = repository.boostedOdds({marketBonusId});
    // Both the combination row and at least one line are required; otherwise the toggle ends in a
    // technical error and nothing is saved.
    if (rows.empty() || lines.empty()) {
        fail();
        return;
    }
    BoostedOddsCartBetDataModel bet;
    bet.id = platform::makeUuidString();
    bet.combiBonus = rows.front();
    // `bet` is filled completely before it joins the cart, so the cart is saved once, with the new
    // bet at the end and the default stake on it.
    bet.offers = std::move(lines);
    // A combination over several sports (competitions) names no single row.
    if (auto sports = repository.sports({bet.combiBonus.sportRef}); !sports.empty()) bet.sport = sports.front();
    if (auto comps = repository.comps({bet.combiBonus.compRef}); !comps.empty()) bet.comp = comps.front();
    bet.stake = CartDefaults::defaultStake;
    cart.betList.push_back(std::move(bet));
    if (repository.save(std::make_shared<BoostedOddsCartDataModel>(std::move(cart))).isFailure()) {
        fail();
        return;
    }
    if (completion) completion(platform::ok());
}

void BoostedOddsCartUseCase::updateStake(std::int64_t stake, const std::string& betId,
                                         const CartCompletion& completion) {
    const auto cart = m_dependencies.boostedOddsCartRepository->getCart();
    if (!cart) {
        completion(emptyCart());
        return;
    }
    // An unknown bet id changes nothing and returns the cart merely mapped, without errors or
    // winnings.
    auto bet = std::find_if(cart->betList.begin(), cart->betList.end(), [&](const auto& b) { return b.id == betId; });
    if (bet == cart->betList.end()) {
        completion(mapCart(*cart));
        return;
    }
    // Writes through the pointer the repository handed out, so the new stake is in memory only.
    // The cart is then recomputed, which lets errors and winnings follow the stake without a store
    // write.
    bet->stake = stake;
    completion(getCartDomainModel(*cart));
}

void BoostedOddsCartUseCase::saveCachedCart() {
    auto& repository = *m_dependencies.boostedOddsCartRepository;
    // Saves only a cart that is in the cache; with none there, nothing is written.
    if (auto cart = repository.cachedCart()) (void)repository.save(std::move(cart));
}

// Clears the cache without asking for a save, so stake changes held only there are given up.
void BoostedOddsCartUseCase::dropCachedCart() { m_dependencies.boostedOddsCartRepository->setCachedCart(nullptr); }

// Reads the cart again instead of using the attempted copy, so the caller sees what the repository
// holds, with the technical error added and winnings cleared.
BoostedOddsCartDomainModel BoostedOddsCartUseCase::failedWrite() { return withTechnicalError(getCart()); }

void BoostedOddsCartUseCase::removeBet(const std::string& id, const CartCompletion& completion) {
    auto& repository = *m_dependencies.boostedOddsCartRepository;
    const auto stored = repository.getCart();
    if (!stored) {
        completion(emptyCart());
        return;
    }
    auto cart = std::make_shared<BoostedOddsCartDataModel>(*stored);
    // An id that matches no bet removes nothing, and a cart that still has bets is then saved
    // unchanged.
    std::erase_if(cart->betList, [&](const auto& bet) { return bet.id == id; });
    // Removing the last bet deletes the cart itself, unlike toggleBet, which keeps an empty one.
    if (cart->betList.empty()) {
        removeAllBets(completion);
        return;
    }
    if (repository.save(cart).isFailure()) {
        completion(failedWrite());
        return;
    }
    completion(getCartDomainModel(*cart));
}

void BoostedOddsCartUseCase::removeAllBets(const CartCompletion& completion) {
    if (m_dependencies.boostedOddsCartRepository->deleteCart().isFailure()) {
        completion(failedWrite());
        return;
    }
    completion(emptyCart());
}

void BoostedOddsCartUseCase::generateQRCode(const CartCompletion& onCartUpdate,
                                            const CartCompletion& onBetSlipCreated) {
    auto& repository = *m_dependencies.boostedOddsCartRepository;
    const auto cart = repository.getCart();
    if (!cart) {
        onCartUpdate(emptyCart());
        return;
    }
    auto computed = getCartDomainModel(*cart);
    // One error of whatever kind, a gain error included, stops the slip and sends the computed
    // cart back through onCartUpdate.
    if (!computed.errorList.empty() || computed.betList.empty()) {
        onCartUpdate(std::move(computed));
        return;
    }
    // There is at least one bet here, because mapping keeps one model per stored bet and the empty
    // case has returned; dereferencing `earliest` relies on that. Bets ending at 18:00 and 15:00
    // give a validity of 15:00.
    const auto earliest = std::min_element(cart->betList.begin(), cart->betList.end(), [](const auto& a, const auto& b) {
        return a.combiBonus.finTs < b.combiBonus.finTs;
    });
    // Holds copies of both carts, so didSave can still use them once the stored cart is deleted,
    // and `computed` remains available for the failure path.
    const ValidatedBoostedOddsCart validated{*cart, computed, earliest->combiBonus.finTs,
                                             m_dependencies.serverDateRepository->serverNow()};
    // The slip and the cart share their stored bets: the slip is written first, and the cart's
    // deletion goes in the same write, so a failure keeps the cart whole and no slip half-made.
    const auto written = repository.deleteCart(
        [&](platform::WriteTransaction& realm) { m_dependencies.betSlipRepository->save(validated, realm); });
    if (written.isFailure()) {
        onCartUpdate(withTechnicalError(std::move(computed)));
        return;
    }
    // Reached only after the write succeeded. The caller gets the emptied cart first, then the
    // slip's follow-up work starts.
    onBetSlipCreated(emptyCart());
    m_dependencies.betSlipRepository->didSave(validated);
}

}  // namespace quorva
