/*
 * Declares the analytics calls of the my-bets tab as one interface, shared by the use case and the
 * repository behind it. A call added here needs an override in the use case and in each concrete
 * repository before either can be created.
 */
#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/BaseValidatedBetSlipDomainModel.h"
#include "app/Utils/Models/BetSlipType.h"
#include "app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsUIModels.h"

#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The analytics of the my-bets tab.
class MyBetsTrackingUseCaseProtocol {
public:
    virtual ~MyBetsTrackingUseCaseProtocol() = default;
    // The page, then one impression per slip shown.
    virtual void trackMyBetsPage(const std::vector<BaseValidatedBetSlipDomainModel>& betSlips) = 0;
    // The filter may be empty, so an implementation has to check it before reading its value.
    virtual void trackFilter(std::optional<MyBetsFilterUIModel> filter) = 0;
    virtual void trackBetShareErrorPage(const std::string& message) = 0;
    virtual void trackBetShareErrorClick(const std::string& title, const std::string& button) = 0;
    virtual void trackDeleteAll(const BetSlipType& betSlipType) = 0;
    virtual void trackStartBetting() = 0;
    virtual void trackMatchClick(MyBetsUIBetStatus status) = 0;
    virtual void trackShareClick() = 0;
    virtual void trackShowGridsClick(const std::string& chapter, const std::string& title) = 0;
};

}  // namespace quorva
