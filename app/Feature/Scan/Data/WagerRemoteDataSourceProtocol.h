#pragma once

#include "app/Feature/Scan/Data/WagerDataError.h"
#include "app/Feature/Scan/Data/WagerDataModel.h"
#include "platform/core/Result.h"

#include <functional>
#include <string>
#include <vector>

namespace quorva {

// The ticket-check service: the status of one ticket, asked with a signed request.
class WagerRemoteDataSourceProtocol {
public:
    using Result = platform::Result<std::vector<WagerDataModel>, WagerDataError>;
    using Completion = std::function<void(Result)>;

    virtual ~WagerRemoteDataSourceProtocol() = default;

    // Returns at once; the completion runs once, on the main queue. The date and the
    // User-Agent are sent exactly as they were signed.
    virtual void getWagers(const std::string& wagerNums, const std::string& token, const std::string& formattedDate,
                           const std::string& userAgent, Completion completion) = 0;
};

}  // namespace quorva
