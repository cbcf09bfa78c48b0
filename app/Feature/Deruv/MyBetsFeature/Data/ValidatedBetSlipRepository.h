/*
 * Gives the my-bets domain one way to the stored validated slips of the three games, backed by a
 * shared Realm data source. Odds-betting and boosted-odds slips come out as domain models, while
 * pool-game slips come out in their stored form, so a reader has to join their grid before showing
 * them. A single slip of any game goes in through the `bool` save, lists of one game through the
 * others.
 */
#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipRealmDataSourceProtocol.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRepositoryProtocol.h"

#include <functional>
#include <memory>

namespace quorva {

class ValidatedBetSlipRepository final : public ValidatedBetSlipRepositoryProtocol {
public:
    // How a pool-game slip is stored: without its grid (the codes' mapping).
    using TombraSportsToData =
        std::function<TombraSportsValidatedBetSlipDataModel(const TombraSportsValidatedBetSlipDomainModel&)>;

    ValidatedBetSlipRepository(std::shared_ptr<ValidatedBetSlipRealmDataSourceProtocol> validatedBetSlipRealmDataSource,
                               TombraSportsToData tombraSportsToData);

    std::vector<OddsBettingValidatedBetSlipDomainModel> getOddsBettingValidatedBetSlips() override;
    std::vector<BoostedOddsValidatedBetSlipDomainModel> getBoostedOddsValidatedBetSlips() override;
    // Data models, unlike the two reads above: `MyBetsUseCase` looks up each grid by
    // `numtirInterne` and makes the domain model itself.
    std::vector<TombraSportsValidatedBetSlipDataModel> getTombraSportsValidatedBetSlips() override;
    platform::Publisher<std::vector<OddsBettingValidatedBetSlipDomainModel>> oddsBettingValidatedBetSlips() override;
    platform::Publisher<std::vector<BoostedOddsValidatedBetSlipDomainModel>> boostedOddsValidatedBetSlips() override;
    platform::Publisher<std::vector<TombraSportsValidatedBetSlipDataModel>> tombraSportsValidatedBetSlips() override;
    std::optional<OddsBettingValidatedBetDomainModel> getOddsBettingValidatedBet(std::int64_t eventId) override;

    // Accepts a pool-game slip as a domain model, grid included, which is why the mapping function
    // is a dependency of this class.
    bool save(const BaseValidatedBetSlipDomainModel& validatedBetSlip) override;
    void save(const std::vector<OddsBettingValidatedBetSlipDomainModel>& slips) override;
    void save(const std::vector<BoostedOddsValidatedBetSlipDomainModel>& slips) override;
    void save(const std::vector<TombraSportsValidatedBetSlipDataModel>& slips) override;

    void deleteOddsBettingValidatedBetSlips(const std::vector<std::string>& ids) override;
    void deleteBoostedOddsValidatedBetSlips(const std::vector<std::string>& ids) override;
    void deleteTombraSportsValidatedBetSlips(const std::vector<std::string>& ids) override;

    // Ownership of the tokens passes to the caller; this class has no member that keeps them.
    std::vector<std::unique_ptr<NotificationTokenProtocol>> observeValidatedBetSlips(OnChange onChange) override;

private:
    std::shared_ptr<ValidatedBetSlipRealmDataSourceProtocol> m_validatedBetSlipRealmDataSource;
    TombraSportsToData m_tombraSportsToData;
};

}  // namespace quorva
