#pragma once

#include "app/Feature/Scan/Domain/ScannedWagerStatus.h"

#include <functional>
#include <string>

namespace quorva {

class ScanUseCaseProtocol {
public:
    virtual ~ScanUseCaseProtocol() = default;
    // Every outcome, failures included, ends in one status; the completion runs once, on the
    // ticket check's thread (at once for a text that is not a ticket).
    virtual void checkWager(const std::string& dataMatrixContent, std::function<void(ScannedWagerStatus)> completion) = 0;
};

}  // namespace quorva
