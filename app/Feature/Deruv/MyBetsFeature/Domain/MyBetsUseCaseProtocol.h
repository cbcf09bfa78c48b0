#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/BaseValidatedBetSlipDomainModel.h"
#include "app/Utils/Models/BetSlipType.h"
#include "platform/reactive/Publisher.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorva {

class MyBetsUseCaseProtocol {
public:
    virtual ~MyBetsUseCaseProtocol() = default;
    // Every stored slip, newest first, again after each change of the store or of the live
    // scores; nothing until each game's slips have been read once.
    virtual platform::Publisher<std::vector<BaseValidatedBetSlipDomainModel>> getValidatedBetSlips() = 0;
    // The slip and everything stored under it.
    virtual void deleteBetSlip(const BetSlipType& betSlipType, const std::string& betSlipId) = 0;
    // Whether the match of a stored bet can be followed: from 30 minutes before its start.
    virtual bool isMatchInformationAvailable(std::int64_t eventId) const = 0;
    virtual void disableNewBetIndicator() = 0;
};

}  // namespace quorva
