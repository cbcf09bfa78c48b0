/*
 * Turns stored slips into the models the codes page shows, and turns a slip back into a cart.
 * Every read takes the same path: a stored slip comes from the code repository, its concrete kind
 * picks a mapping, and the mapping adds winnings or the open draw, or gives null when the slip
 * cannot be shown. Listing also clears expired slips from the store, and code generation starts
 * from that listing, so it clears them as well.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesUseCase.h"

#include "app/Feature/Deruv/CartFeature/Domain/GainComputableModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/BoostedOddsBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/TombraSportsBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BoostedOddsBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/OddsBettingBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipDomainMapping.h"
#include "platform/core/Uuid.h"

#include <algorithm>

namespace quorva {

MyQRCodesUseCase::MyQRCodesUseCase(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {}

// The time is read once, so all slips of one listing are judged against the same instant. Only
// expired slips are collected for deletion. A valid slip whose mapping gives null is just left out
// and stays stored, so a later listing can show it again.
std::vector<std::shared_ptr<BaseBetSlipDomainModel>> MyQRCodesUseCase::getValidBetSlips() {
    const platform::Date now = m_dependencies.serverDateRepository->serverNow();
    std::vector<std::shared_ptr<BaseBetSlipDomainModel>> valid;
    std::vector<std::string> expired;
    for (const auto& slip : m_dependencies.myQRCodesRepository->getBetSlips()) {
        // The end is exclusive: with a validity date of 12:00:00, a slip is listed at 11:59:59 and
        // counts as expired at 12:00:00 exactly.
        if (now < slip->validityDate()) {
            if (auto model = mapToDomainModel(slip)) valid.push_back(std::move(model));
        } else {
            expired.push_back(slip->id());
        }
    }
    // A failed write is logged by the store; the next listing tries again.
    if (!expired.empty()) (void)m_dependencies.myQRCodesRepository->deleteBetSlips(expired);
    // Newest first: slips created at 10:00, 12:00 and 11:00 come out as 12:00, 11:00, 10:00. The
    // stable sort keeps the repository's order between slips created at the same instant.
    std::stable_sort(valid.begin(), valid.end(),
                     [](const auto& a, const auto& b) { return a->creationDate() > b->creationDate(); });
    return valid;
}

// The visitor calls the lambda with the slip's concrete type, which selects the matching map
// overload. The lambda names its return type because the overloads return pointers to different
// models, while the visit needs one common type.
std::shared_ptr<BaseBetSlipDomainModel> MyQRCodesUseCase::mapToDomainModel(
    const std::shared_ptr<BaseBetSlipDataModel>& slip) {
    if (!slip) return nullptr;
    return visitBetSlip(*slip, [&](const auto& stored) -> std::shared_ptr<BaseBetSlipDomainModel> { return map(stored); });
}

// The winnings are not read from the slip but computed on the new model, with the limits and the
// boost minimum price in force at the time of the call.
std::shared_ptr<OddsBettingBetSlipDomainModel> MyQRCodesUseCase::map(const OddsBettingBetSlipDataModel& slip) {
    auto model = OddsBettingBetSlipDomainModel::fromDataModel(slip, m_dependencies.configurationUseCase->boostMinimumPrice());
    if (!model) return nullptr;
    const CartGainUseCaseProtocol& gain = *m_dependencies.cartGainUseCase;
    GainsUpdate::updateGains(*model, gain, gain.getLimits());
    return model;
}

// When the winnings cannot be computed they stay absent and the slip is still shown; only a failed
// model mapping gives null.
std::shared_ptr<BoostedOddsBetSlipDomainModel> MyQRCodesUseCase::map(const BoostedOddsBetSlipDataModel& slip) {
    auto model = BoostedOddsBetSlipDomainModel::fromDataModel(slip);
    if (!model) return nullptr;
    const CartGainUseCaseProtocol& gain = *m_dependencies.cartGainUseCase;
    const auto limits = gain.getLimits();
    const auto total = gain.computeSingleWinnings(model->betList, limits.minPrice, limits.maxPrice);
    model->winnings = total.isSuccess() ? std::optional<double>(total.value()) : std::nullopt;
    return model;
}

// The slip is matched to its draw by its own draw number, and only among open grids.
std::shared_ptr<TombraSportsBetSlipDomainModel> MyQRCodesUseCase::map(const TombraSportsBetSlipDataModel& slip) {
    if (!m_dependencies.tombraSportsRepository) return nullptr;
    const auto grid = m_dependencies.tombraSportsRepository->getGrid(slip.numtirInterne, TombraSportsGridStatusRequest::open());
    if (!grid) return nullptr;
    // The grid's cancelled matches are marked on a copy: the stored slip stays as it is.
    auto marked = slip;
    return TombraSportsBetSlipDomainMapping::map(marked, *grid);
}

// The validity date is not checked here, so an expired slip is still returned until a listing or a
// deletion removes it.
std::shared_ptr<BaseBetSlipDomainModel> MyQRCodesUseCase::getBetSlip(const std::string& id) {
    return mapToDomainModel(m_dependencies.myQRCodesRepository->getBetSlip(id));
}

std::shared_ptr<BaseBetSlipDomainModel> MyQRCodesUseCase::restartFromBetSlip(const std::string& id) {
    const auto slip = m_dependencies.myQRCodesRepository->getBetSlip(id);
    if (!slip) return nullptr;
    // A pool-game slip fills no cart.
    const bool refilled = visitBetSlip(
        *slip,
        [&](const OddsBettingBetSlipDataModel& odds) {
            refillOddsBettingCart(odds);
            return true;
        },
        [&](const BoostedOddsBetSlipDataModel& boosted) {
            refillBoostedOddsCart(boosted);
            return true;
        },
        [](const TombraSportsBetSlipDataModel&) { return false; });
    return refilled ? mapToDomainModel(slip) : nullptr;
}

// The old cart is deleted first, then the new one is built, cached and saved. Caching must come
// before saving, because saveCart takes no cart of its own. Bets are copied so that their new ids
// leave the slip untouched, and the cart is dated now, not with the slip's date.
void MyQRCodesUseCase::refillOddsBettingCart(const OddsBettingBetSlipDataModel& slip) {
    (void)m_dependencies.cartRepository->deleteCart();
    auto cart = std::make_shared<CartDataModel>();
    cart->id = platform::makeUuidString();
    for (const auto& bet : slip.betList) {
        CartBetDataModel copy = bet;
        copy.id = platform::makeUuidString();
        cart->betList.push_back(std::move(copy));
    }
    cart->combinedStake = slip.combinedStake;
    cart->multipleStake = slip.multipleStake;
    cart->multipleType = slip.multipleType;
    cart->creationDate = m_dependencies.serverDateRepository->serverNow();
    cart->lastUserTypeSelection = slip.typeSelection;
    m_dependencies.cartRepository->setCachedCart(cart);
    (void)m_dependencies.cartRepository->saveCart();
}

// Works like the odds-betting refill, except that the new cart is given directly to save and
// carries neither stakes nor a type selection.
void MyQRCodesUseCase::refillBoostedOddsCart(const BoostedOddsBetSlipDataModel& slip) {
    auto& repository = m_dependencies.boostedOddsCartRepository;
    (void)repository->deleteCart();
    auto cart = std::make_shared<BoostedOddsCartDataModel>();
    cart->id = platform::makeUuidString();
    for (const auto& bet : slip.betList) {
        BoostedOddsCartBetDataModel copy = bet;
        copy.id = platform::makeUuidString();
        cart->betList.push_back(std::move(copy));
    }
    cart->creationDate = m_dependencies.serverDateRepository->serverNow();
    // A failed write is logged by the store; the cart stays as the store had it.
    (void)repository->save(cart);
}

// The slip is loaded before anything is removed, since both the reminder's withdrawal and the
// returned model need it. Null does not prove that nothing was deleted: a pool-game slip whose
// draw is no longer open is deleted but cannot be mapped.
std::shared_ptr<BaseBetSlipDomainModel> MyQRCodesUseCase::deleteBetSlip(const std::string& id) {
    const auto slip = m_dependencies.myQRCodesRepository->getBetSlip(id);
    if (!slip) return nullptr;
    if (m_dependencies.removeNotification) m_dependencies.removeNotification(*slip);
    (void)m_dependencies.myQRCodesRepository->deleteBetSlips({id});
    return mapToDomainModel(slip);
}

// Walks the valid slips rather than the ids, so the slips go out newest first, an id given twice
// yields one slip, and unknown, expired or hidden ids drop out without a progress call from here.
// With no match, the repository still receives an empty list.
void MyQRCodesUseCase::generateQRCodes(const std::vector<std::string>& betSlipIds,
                                       MyQRCodesRepositoryProtocol::Progress progress) {
    std::vector<std::shared_ptr<BaseBetSlipDomainModel>> kept;
    for (auto& slip : getValidBetSlips()) {
        if (std::find(betSlipIds.begin(), betSlipIds.end(), slip->id()) != betSlipIds.end()) kept.push_back(slip);
    }
    m_dependencies.myQRCodesRepository->generateQRCodes(std::move(kept), std::move(progress));
}

}  // namespace quorva
