/*
 * Finds what is wrong with a cart: bets whose betting has closed, bets that may not be combined,
 * and too many bets. For a regular cart the work is split in two: checkErrors appends without
 * sorting, and checkMaxBetsNumber adds its own result and sorts the whole list, so it belongs
 * last. The boosted-odds cart gets everything in one call. Errors are appended, not merged, so a
 * second run on the same cart would list them twice.
 */
#include "app/Feature/Deruv/CartFeature/Domain/CartErrorUseCase.h"

#include <algorithm>
#include <map>

namespace quorva {

namespace {

std::int64_t valueOf(const CartBetDomainModel& bet, CartErrorUseCase::Concept rule) {
    switch (rule) {
    case CartErrorUseCase::Concept::sportId: return bet.sportId;
    case CartErrorUseCase::Concept::compId: return bet.compId;
    case CartErrorUseCase::Concept::eventId: return bet.eventId;
    case CartErrorUseCase::Concept::marketType: return bet.marketType;
    }
    return 0;
}

}  // namespace

CartErrorUseCase::CartErrorUseCase(std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                                   std::shared_ptr<const ServerDateRepositoryProtocol> serverDateRepository)
    : m_configurationUseCase(std::move(configurationUseCase)), m_serverDateRepository(std::move(serverDateRepository)) {}

template <class Bet>
std::vector<std::string> CartErrorUseCase::expiredBetIds(const std::vector<Bet>& bets) const {
    // Read once, so every bet is compared with the same instant. A bet whose finTs equals it is
    // still open.
    const auto now = m_serverDateRepository->serverNow();
    std::vector<std::string> expired;
    for (const auto& bet : bets) {
        if (bet.finTs < now) expired.push_back(bet.id);
    }
    return expired;
}

void CartErrorUseCase::checkErrors(CartDomainModel& cart, bool skipExclusions) const {
    auto expired = expiredBetIds(cart.betList);
    if (!expired.empty()) cart.errorList.push_back(CartDomainError::expiredBets(std::move(expired)));

    // This tests the player's choice, not betListType: with no choice made yet, betListType is
    // single by default but the exclusions are still checked.
    if (skipExclusions || cart.lastUserCartTypeSelection == BetListType::single) return;
    auto excluded = checkAuthorizationExclusions(cart.betList);
    if (excluded.empty()) return;
    // Listed in bet order so the error reads the same every time.
    std::vector<std::string> ids;
    for (const auto& bet : cart.betList) {
        // The search in ids keeps an id from being listed twice when two bets carry the same one.
        if (excluded.count(bet.id) && std::find(ids.begin(), ids.end(), bet.id) == ids.end()) ids.push_back(bet.id);
    }
    cart.errorList.push_back(CartDomainError::exclusion(std::move(ids)));
}

// Groups the bets by value for each concept and tests each bet's own mask, so one bet of a pair
// can be excluded without the other. With mask 11 (bits 0, 1 and 3), two bets on the same event
// are both excluded because bit 2 is clear, while sharing a sport is accepted. A lone bet is never
// excluded: it forms one group of one.
std::set<std::string> CartErrorUseCase::checkAuthorizationExclusions(const std::vector<CartBetDomainModel>& bets) const {
    std::set<std::string> excluded;
    for (auto rule : {Concept::sportId, Concept::compId, Concept::eventId, Concept::marketType}) {
        const unsigned c = static_cast<unsigned>(rule);
        std::map<std::int64_t, std::vector<const CartBetDomainModel*>> groups;
        for (const auto& bet : bets) groups[valueOf(bet, rule)].push_back(&bet);
        for (const auto& [value, group] : groups) {
            for (const auto* bet : group) {
                const auto& mask = bet->authorizationExclusion;
                if (group.size() >= 2 && !mask.hasBit(c)) excluded.insert(bet->id);
                // Two or more groups mean the bets differ on this concept, which breaks the demand
                // of any bet that has bit c + 4 set.
                if (groups.size() >= 2 && mask.hasBit(c + 4)) excluded.insert(bet->id);
            }
        }
    }
    return excluded;
}

// The limit follows the type in force, so betListType must be settled first. The limit itself is
// allowed: with a limit of 3, three bets pass and four fail.
std::optional<CartDomainError> CartErrorUseCase::maxBetsNumberError(const CartDomainModel& cart) const {
    std::int64_t limit = 0;
    switch (cart.betListType) {
    case BetListType::single: limit = m_configurationUseCase->dematMaxLimitBetsSingle(); break;
    case BetListType::combined: limit = m_configurationUseCase->dematMaxLimitBetsCombined(); break;
    case BetListType::multiple: limit = m_configurationUseCase->dematMaxLimitBetsMultiple(); break;
    }
    if (limit < static_cast<std::int64_t>(cart.betList.size())) return CartDomainError::maxBetsNumber(limit);
    return std::nullopt;
}

void CartErrorUseCase::checkMaxBetsNumber(CartDomainModel& cart) const {
    if (auto error = maxBetsNumberError(cart)) {
        cart.errorList.push_back(*error);
    } else if (cart.betList.size() > 2) {
        cart.possibleMultipleTypeList.clear();
        // Four bets give k = 2 and 3. k stays below the number of bets, as playing all of them
        // together is the combined type.
        for (std::int64_t k = 2; k < static_cast<std::int64_t>(cart.betList.size()); ++k) {
            cart.possibleMultipleTypeList.push_back(k);
        }
    }
    sortByPriority(cart.errorList);
}

std::optional<CartDomainError> CartErrorUseCase::maxBetsNumberError(
    const BoostedOddsCartDomainModel& boostedOddsCart) const {
    const auto limit = m_configurationUseCase->dematMaxLimitCombiBonus();
    if (limit < static_cast<std::int64_t>(boostedOddsCart.betList.size())) return CartDomainError::maxBetsNumber(limit);
    return std::nullopt;
}

void CartErrorUseCase::checkErrors(BoostedOddsCartDomainModel& boostedOddsCart) const {
    if (auto error = maxBetsNumberError(boostedOddsCart)) boostedOddsCart.errorList.push_back(*error);
    auto expired = expiredBetIds(boostedOddsCart.betList);
    if (!expired.empty()) boostedOddsCart.errorList.push_back(CartDomainError::expiredBets(std::move(expired)));
    // Needed because the appending order is not the display order: expiredBets ranks 1 and has to
    // move ahead of maxBetsNumber, which ranks 3.
    sortByPriority(boostedOddsCart.errorList);
}

}  // namespace quorva
