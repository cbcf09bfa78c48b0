#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/BetShareUseCaseProtocol.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsTombraSportsGridRepositoryProtocol.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRepositoryProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartRepositoryProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <functional>
#include <memory>

namespace quorva {

// The share check of a stored slip: it must exist, not be cancelled, a pool-game slip must be
// resulted, and the remote cart service must report its cart as validated (when the remote
// configuration asks for it). A confirmed cart is remembered on the slip, so later checks stay
// local. Large potential winnings are flagged.
class BetShareUseCase final : public BetShareUseCaseProtocol, public std::enable_shared_from_this<BetShareUseCase> {
public:
    // A stored pool-game slip joined with its draw's grid.
    using JoinGrid = std::function<TombraSportsValidatedBetSlipDomainModel(const TombraSportsValidatedBetSlipDataModel&,
                                                                           const TombraSportsGridDataModel&)>;

    static constexpr double kPotentialWinningsThreshold = 50'000.0;

    BetShareUseCase(std::shared_ptr<ValidatedBetSlipRepositoryProtocol> validatedBetSlipRepository,
                    std::shared_ptr<ServiceCartRepositoryProtocol> serviceCartRepository,
                    std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                    std::shared_ptr<MyBetsTombraSportsGridRepositoryProtocol> tombraSportsRepository, JoinGrid joinGrid);

    std::optional<BaseValidatedBetSlipDomainModel> getValidatedBetSlip(const std::string& betSlipId,
                                                                       const BetSlipType& type) override;
    bool getBetSlipValidationStatus(const std::string& betSlipId, const BetSlipType& type,
                                    ValidationCompletion completion) override;

    // Flagged when a non-pool slip's potential winnings reach the threshold.
    static BetSlipValidationStatus potentialWinningsStatus(const BaseValidatedBetSlipDomainModel& slip);

private:
    void onServiceCart(const std::string& betSlipId, const BetSlipType& type,
                       const ServiceCartRemoteDataSourceProtocol::GetResult& result,
                       const ValidationCompletion& completion);

    std::shared_ptr<ValidatedBetSlipRepositoryProtocol> m_validatedBetSlipRepository;
    std::shared_ptr<ServiceCartRepositoryProtocol> m_serviceCartRepository;
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
    std::shared_ptr<MyBetsTombraSportsGridRepositoryProtocol> m_tombraSportsRepository;
    JoinGrid m_joinGrid;
};

}  // namespace quorva
