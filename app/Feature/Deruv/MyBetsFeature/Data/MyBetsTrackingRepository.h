#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsTrackingRepositoryProtocol.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"

#include <memory>

namespace quorva {

// Builds the my-bets hits and hands them to the analytics service.
class MyBetsTrackingRepository final : public MyBetsTrackingRepositoryProtocol {
public:
    explicit MyBetsTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource)
        : m_analyticsDataSource(std::move(analyticsDataSource)) {}

    void trackMyBetsPage(const std::vector<BaseValidatedBetSlipDomainModel>& betSlips) override;
    void trackFilter(std::optional<MyBetsFilterUIModel> filter) override;
    void trackBetShareErrorPage(const std::string& message) override;
    void trackBetShareErrorClick(const std::string& title, const std::string& button) override;
    void trackDeleteAll(const BetSlipType& betSlipType) override;
    void trackStartBetting() override;
    void trackMatchClick(MyBetsUIBetStatus status) override;
    void trackShareClick() override;
    void trackShowGridsClick(const std::string& chapter, const std::string& title) override;

    // "simple", "combine", "multiple", the pool game's identifier, "cotes_boostees".
    static std::string betTypeLabel(const BetSlipType& betSlipType);
    // "pari en attente", "pari annule", "pari perdant", "pari gagnant", "grille resultee".
    static std::string statusLabel(const BaseValidatedBetSlipDomainModel& betSlip);
    // Won bets over bets ("2/3"); "0/1" for a pool-game slip.
    static std::string resultLabel(const BaseValidatedBetSlipDomainModel& betSlip);
    // A displayed text as the hits carry it: folded, spaces and other signs as "_".
    static std::string normalized(const std::string& text);

private:
    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
};

}  // namespace quorva
