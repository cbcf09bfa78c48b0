/*
 * Stands between the callers of the my-bets analytics and the repository that builds the hits,
 * passing each call on with the same arguments. It adds no state or checks of its own, so the
 * order and number of hits follow directly from the calls made to it.
 */
#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsTrackingRepositoryProtocol.h"

#include <memory>

namespace quorva {

// Hands every hit of the my-bets tab to its repository unchanged.
class MyBetsTrackingUseCase final : public MyBetsTrackingUseCaseProtocol {
public:
    // The repository must not be null, since the methods below use it without a check.
    explicit MyBetsTrackingUseCase(std::shared_ptr<MyBetsTrackingRepositoryProtocol> trackingRepository)
        : m_trackingRepository(std::move(trackingRepository)) {}

    void trackMyBetsPage(const std::vector<BaseValidatedBetSlipDomainModel>& betSlips) override {
        m_trackingRepository->trackMyBetsPage(betSlips);
    }
    // An empty filter is passed on too, so the repository has to cope with it.
    void trackFilter(std::optional<MyBetsFilterUIModel> filter) override { m_trackingRepository->trackFilter(filter); }
    void trackBetShareErrorPage(const std::string& message) override { m_trackingRepository->trackBetShareErrorPage(message); }
    void trackBetShareErrorClick(const std::string& title, const std::string& button) override {
        m_trackingRepository->trackBetShareErrorClick(title, button);
    }
    void trackDeleteAll(const BetSlipType& betSlipType) override { m_trackingRepository->trackDeleteAll(betSlipType); }
    void trackStartBetting() override { m_trackingRepository->trackStartBetting(); }
    void trackMatchClick(MyBetsUIBetStatus status) override { m_trackingRepository->trackMatchClick(status); }
    void trackShareClick() override { m_trackingRepository->trackShareClick(); }
    void trackShowGridsClick(const std::string& chapter, const std::string& title) override {
        m_trackingRepository->trackShowGridsClick(chapter, title);
    }

private:
    // Typed as the repository's own protocol, so that another use case cannot be injected here by
    // mistake although the operations are the same.
    std::shared_ptr<MyBetsTrackingRepositoryProtocol> m_trackingRepository;
};

}  // namespace quorva
