#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsBetSlipRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartBetSlipRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartGainUseCaseProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartTrackingRepositoryProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/BoostedOddsBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/OddsBettingBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BetSlipNotificationUseCaseProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesRepositoryProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <memory>

namespace quorva {

// A validated cart, odds betting or boosted odds, kept as a point-of-sale slip: stored,
// reminded, coded and tracked.
class CartBetSlipRepository final : public CartBetSlipRepositoryProtocol, public BoostedOddsBetSlipRepositoryProtocol {
public:
    struct Dependencies {
        std::shared_ptr<MyQRCodesRepositoryProtocol> myQRCodesRepository;
        std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase;
        std::shared_ptr<const CartGainUseCaseProtocol> cartGainUseCase;
        // Optional: no reminder without it.
        std::shared_ptr<BetSlipNotificationUseCaseProtocol> betSlipNotificationUseCase;
        // Optional: nothing tracked without it.
        std::shared_ptr<CartTrackingRepositoryProtocol> trackingRepository;
    };

    explicit CartBetSlipRepository(Dependencies dependencies);

    void save(const ValidatedCart& validatedCart, platform::WriteTransaction& realm) override;
    void didSave(const ValidatedCart& validatedCart) override;
    void save(const ValidatedBoostedOddsCart& validatedCart, platform::WriteTransaction& realm) override;
    void didSave(const ValidatedBoostedOddsCart& validatedCart) override;

    // The slip of a validated cart, valid until its earliest bet ends.
    static OddsBettingBetSlipDataModel makeBetSlip(const ValidatedCart& validatedCart);
    static BoostedOddsBetSlipDataModel makeBetSlip(const ValidatedBoostedOddsCart& validatedCart);

private:
    // The reminder, the code request and the hits of a slip just stored.
    void didSave(const std::shared_ptr<BaseBetSlipDomainModel>& slip);

    Dependencies m_dependencies;
};

}  // namespace quorva
