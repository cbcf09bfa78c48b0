#pragma once

#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartGainUseCaseProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/BaseBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/BoostedOddsBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/OddsBettingBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/TombraSportsBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BoostedOddsBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/OddsBettingBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesUseCaseProtocol.h"
#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"
#include "app/Feature/TombraSports/Domain/TombraSportsRepositoryProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <functional>
#include <memory>

namespace quorva {

// The logic behind the codes page. Keeps no state: slips live in the code store, the cart in
// its own store. A pool-game slip is listed only while its draw is in the offer; otherwise it is
// hidden, and deleted only when it expires.
class MyQRCodesUseCase : public MyQRCodesUseCaseProtocol {
public:
    struct Dependencies {
        std::shared_ptr<MyQRCodesRepositoryProtocol> myQRCodesRepository;
        std::shared_ptr<const CartGainUseCaseProtocol> cartGainUseCase;
        std::shared_ptr<CartRepositoryProtocol> cartRepository;
        // Withdraws the expiry reminder of a slip about to be deleted; may be empty.
        std::function<void(const BaseBetSlipDataModel&)> removeNotification;
        std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase;
        // The server-corrected now, read at every use.
        std::shared_ptr<const ServerDateRepositoryProtocol> serverDateRepository;
        // The open draws of pool-game slips; without it those slips stay hidden.
        std::shared_ptr<TombraSportsRepositoryProtocol> tombraSportsRepository;
        // The boosted-odds cart, which a boosted-odds slip fills again.
        std::shared_ptr<BoostedOddsCartRepositoryProtocol> boostedOddsCartRepository;
    };

    explicit MyQRCodesUseCase(Dependencies dependencies);

    std::vector<std::shared_ptr<BaseBetSlipDomainModel>> getValidBetSlips() override;
    std::shared_ptr<BaseBetSlipDomainModel> getBetSlip(const std::string& id) override;
    std::shared_ptr<BaseBetSlipDomainModel> restartFromBetSlip(const std::string& id) override;
    std::shared_ptr<BaseBetSlipDomainModel> deleteBetSlip(const std::string& id) override;
    void generateQRCodes(const std::vector<std::string>& betSlipIds,
                         MyQRCodesRepositoryProtocol::Progress progress) override;

    // The slip with its potential winnings; none for a kind that cannot be shown yet.
    std::shared_ptr<BaseBetSlipDomainModel> mapToDomainModel(const std::shared_ptr<BaseBetSlipDataModel>& slip);
    std::shared_ptr<OddsBettingBetSlipDomainModel> map(const OddsBettingBetSlipDataModel& slip);
    std::shared_ptr<BoostedOddsBetSlipDomainModel> map(const BoostedOddsBetSlipDataModel& slip);
    // None while the slip's draw is not open.
    std::shared_ptr<TombraSportsBetSlipDomainModel> map(const TombraSportsBetSlipDataModel& slip);
    // The cart becomes the slip's bets under new ids, with the same snapshots.
    virtual void refillOddsBettingCart(const OddsBettingBetSlipDataModel& slip);
    // The same for the boosted-odds cart.
    virtual void refillBoostedOddsCart(const BoostedOddsBetSlipDataModel& slip);

protected:
    const Dependencies& dependencies() const { return m_dependencies; }

private:
    Dependencies m_dependencies;
};

}  // namespace quorva
