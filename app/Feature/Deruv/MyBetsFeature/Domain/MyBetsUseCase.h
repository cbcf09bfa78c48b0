#pragma once

#include "app/Data/Source/Livescore/LivescoreRepository.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsTombraSportsGridRepositoryProtocol.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsUseCaseProtocol.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/NewBetIndicatorRepositoryProtocol.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRepositoryProtocol.h"
#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"

#include <functional>
#include <memory>

namespace quorva {

// The my-bets list: the three games' stored slips combined into one list, newest first, with
// live scores on the odds bets and each pool-game slip joined with its grid.
class MyBetsUseCase final : public MyBetsUseCaseProtocol, public std::enable_shared_from_this<MyBetsUseCase> {
public:
    // Forgets the live-score subscriptions only these odds-betting slips needed; runs while
    // the slips are still stored.
    using RemoveOptinEvents = std::function<void(const std::vector<std::string>& validatedBetSlipIds)>;
    // A stored pool-game slip joined with its draw's grid (the codes' mapping).
    using JoinGrid = std::function<TombraSportsValidatedBetSlipDomainModel(const TombraSportsValidatedBetSlipDataModel&,
                                                                           const TombraSportsGridDataModel&)>;

    struct Dependencies {
        std::shared_ptr<ValidatedBetSlipRepositoryProtocol> validatedBetSlipRepository;
        std::shared_ptr<NewBetIndicatorRepositoryProtocol> newBetIndicatorRepository;
        std::shared_ptr<MyBetsTombraSportsGridRepositoryProtocol> tombraSportsRepository;
        std::shared_ptr<LivescoreRepositoryProtocol> livescoreRepository;
        // The remote switch "livescore_isOddsBettingEnabled", read on each call.
        std::function<bool()> isLivescoreOddsBettingEnabled;
        RemoveOptinEvents removeOptinEvents;
        std::shared_ptr<const ServerDateRepositoryProtocol> serverDateRepository;
        JoinGrid joinGrid;
    };

    // Streams hold the use case weakly, so it must be owned by a shared pointer.
    static std::shared_ptr<MyBetsUseCase> make(Dependencies dependencies);

    platform::Publisher<std::vector<BaseValidatedBetSlipDomainModel>> getValidatedBetSlips() override;
    void deleteBetSlip(const BetSlipType& betSlipType, const std::string& betSlipId) override;
    bool isMatchInformationAvailable(std::int64_t eventId) const override;
    void disableNewBetIndicator() override;

    // With live scores when "livescore_isOddsBettingEnabled" (read once, here) is on; then an
    // equal list is not emitted twice.
    platform::Publisher<std::vector<OddsBettingValidatedBetSlipDomainModel>> getOddsBettingValidatedBetSlips();
    // Each with its grid; slips whose draw neither database knows are left out.
    platform::Publisher<std::vector<TombraSportsValidatedBetSlipDomainModel>> getTombraSportsValidatedBetSlips();
    platform::Publisher<std::vector<BoostedOddsValidatedBetSlipDomainModel>> getBoostedOddsValidatedBetSlips();

    // Each bet with a live score for its event takes it; the others keep theirs.
    static std::vector<OddsBettingValidatedBetSlipDomainModel> attachLivescores(
        const LivescoreEventMap& livescores, std::vector<OddsBettingValidatedBetSlipDomainModel> slips);
    std::vector<TombraSportsValidatedBetSlipDomainModel> attachGrids(
        const std::vector<TombraSportsValidatedBetSlipDataModel>& slips) const;

private:
    explicit MyBetsUseCase(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

    Dependencies m_deps;
};

}  // namespace quorva
