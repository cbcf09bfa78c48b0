#pragma once

#include "app/Feature/Scan/Data/WagerDataError.h"
#include "app/Feature/Scan/Data/WagerDataModel.h"
#include "platform/core/Result.h"

#include <functional>
#include <string>

namespace quorva {

// The check of one scanned ticket.
class WagerRepositoryProtocol {
public:
    using Result = platform::Result<WagerDataModel, WagerDataError>;
    using Completion = std::function<void(Result)>;

    virtual ~WagerRepositoryProtocol() = default;

    // The completion runs once: at once for a text that is not a ticket, on the key reader's
    // queue when the key is missing, else on the main queue.
    virtual void checkWager(const std::string& dataMatrixContent, Completion completion) = 0;
};

}  // namespace quorva
