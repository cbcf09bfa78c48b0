/*
 * Turns a validated cart into a point-of-sale slip in two steps. First save writes the slip within
 * the caller's transaction; then didSave, meant for a slip already stored, schedules the reminder,
 * requests the code and tracks it. The steps share no state and each builds its slip from the
 * cart, so both need the same cart. The two kinds of cart meet in the private didSave, which works
 * on domain models.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Data/CartBetSlipRepository.h"

#include "app/Feature/Deruv/CartFeature/Domain/GainComputableModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BoostedOddsBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/OddsBettingBetSlipDomainModel.h"

namespace quorva {

CartBetSlipRepository::CartBetSlipRepository(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {}

OddsBettingBetSlipDataModel CartBetSlipRepository::makeBetSlip(const ValidatedCart& validatedCart) {
    const CartDataModel& cart = validatedCart.cart;
    // If no end is found, the slip gets the default date, the clock's epoch, as its validity.
    const auto validity = OddsBettingBetSlipDataModel::earliestEnd(cart.betList);
    return OddsBettingBetSlipDataModel(cart.id, validatedCart.type, cart.betList, cart.combinedStake,
                                       cart.multipleStake, validatedCart.multipleType,
                                       validity.value_or(platform::Date{}), std::nullopt, std::nullopt,
                                       validatedCart.creationDate);
}

void CartBetSlipRepository::save(const ValidatedCart& validatedCart, platform::WriteTransaction& realm) {
    m_dependencies.myQRCodesRepository->save(makeBetSlip(validatedCart), realm);
}

void CartBetSlipRepository::didSave(const ValidatedCart& validatedCart) {
    const auto slip = makeBetSlip(validatedCart);
    auto slipModel = OddsBettingBetSlipDomainModel::fromDataModel(slip, m_dependencies.configurationUseCase->boostMinimumPrice());
    // The slip is already stored at this point; without a domain model it just gets no reminder,
    // code request or tracking.
    if (!slipModel) return;
    const CartGainUseCaseProtocol& gain = *m_dependencies.cartGainUseCase;
    // Updates the slip in place, so it must come before the shared step, which hands this same
    // object to the code request and reads its stake for tracking.
    GainsUpdate::updateGains(*slipModel, gain, gain.getLimits());
    didSave(slipModel);
}

BoostedOddsBetSlipDataModel CartBetSlipRepository::makeBetSlip(const ValidatedBoostedOddsCart& validatedCart) {
    // The validity comes ready-made with the validated cart here, whereas the odds-betting slip
    // derives it from its bets. Code and picture start empty, as the code is requested only after
    // the save.
    return BoostedOddsBetSlipDataModel(validatedCart.cart.id, validatedCart.cart.betList, validatedCart.validityDate,
                                       std::nullopt, std::nullopt, validatedCart.creationDate);
}

void CartBetSlipRepository::save(const ValidatedBoostedOddsCart& validatedCart, platform::WriteTransaction& realm) {
    m_dependencies.myQRCodesRepository->save(makeBetSlip(validatedCart), realm);
}

void CartBetSlipRepository::didSave(const ValidatedBoostedOddsCart& validatedCart) {
    // The computed cart's bets carry the winnings the slip is coded with.
    didSave(std::make_shared<BoostedOddsBetSlipDomainModel>(
        validatedCart.cart.id, validatedCart.computedCart.betList, validatedCart.validityDate,
        validatedCart.computedCart.winnings, validatedCart.creationDate, std::nullopt, std::nullopt));
}

void CartBetSlipRepository::didSave(const std::shared_ptr<BaseBetSlipDomainModel>& slip) {
    // The reminder and tracking are skipped when their collaborator is null, but the code is
    // requested either way, so myQRCodesRepository must be set.
    if (m_dependencies.betSlipNotificationUseCase) m_dependencies.betSlipNotificationUseCase->scheduleNotification(*slip);
    m_dependencies.myQRCodesRepository->generateQRCodes({slip}, nullptr);
    if (m_dependencies.trackingRepository) {
        m_dependencies.trackingRepository->trackGeneratedQRCode({slip->trackingBetType(),
                                                                 static_cast<std::int64_t>(slip->betsCount()),
                                                                 slip->validityDate(), slip->totalStake()});
    }
}

}  // namespace quorva
