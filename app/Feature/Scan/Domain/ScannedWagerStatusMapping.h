#pragma once

#include "app/Feature/Scan/Data/WagerDataModel.h"
#include "app/Feature/Scan/Domain/ScannedWagerStatus.h"

namespace quorva {

// A ticket's status code reduced to what the scanner shows; the amount counts only for the
// two paid-out codes.
class ScannedWagerStatusMapping {
public:
    static ScannedWagerStatus map(const WagerDataModel& sourceObject);
};

}  // namespace quorva
