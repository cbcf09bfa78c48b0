#include "app/Feature/Deruv/MyQRCodesFeature/Data/CartBetSlipRepository.h"

#include "app/Feature/Deruv/CartFeature/Domain/GainComputableModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/OddsBettingBetSlipDomainModel.h"

namespace quorva {

CartBetSlipRepository::CartBetSlipRepository(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {}

OddsBettingBetSlipDataModel CartBetSlipRepository::makeBetSlip(const ValidatedCart& validatedCart) {
    const CartDataModel& cart = validatedCart.cart;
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
    if (!slipModel) return;
    if (m_dependencies.betSlipNotificationUseCase) m_dependencies.betSlipNotificationUseCase->scheduleNotification(*slipModel);
    const CartGainUseCase& gain = *m_dependencies.cartGainUseCase;
    GainsUpdate::updateGains(*slipModel, gain, gain.getLimits());
    m_dependencies.myQRCodesRepository->generateQRCodes({slipModel}, nullptr);
    if (m_dependencies.trackingRepository) {
        m_dependencies.trackingRepository->trackGeneratedQRCode(
            {slipModel->trackingBetType(), static_cast<std::int64_t>(slipModel->betsCount()), slipModel->validityDate(),
             slipModel->totalStake()});
    }
}

}  // namespace quorva
