#pragma once

#include "app/Feature/TombraSports/Data/TombraSportsGridDataModel.h"
#include "app/Feature/TombraSports/Data/TombraSportsNewBetSlipDataModel.h"
#include "platform/objectstore/WriteTransaction.h"

namespace quorva {

// Where the slip of a validated draft goes: the stored point-of-sale codes, their expiry
// reminders and the generation of their codes (implemented beside those codes).
class TombraSportsBetSlipRepositoryProtocol {
public:
    virtual ~TombraSportsBetSlipRepositoryProtocol() = default;
    // Stores the slip as a step of the caller's write.
    virtual void save(const TombraSportsNewBetSlipDataModel& betSlip, platform::WriteTransaction& realm) = 0;
    // Schedules the slip's expiry reminder and starts the generation of its code, without
    // waiting for it.
    virtual void remindAndGenerateCode(const TombraSportsNewBetSlipDataModel& betSlip,
                                       const TombraSportsGridDataModel& grid) = 0;
};

}  // namespace quorva
