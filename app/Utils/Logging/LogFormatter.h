#pragma once

#include "platform/logging/LogMessage.h"

namespace quorva {

// Console line: "yyyy-MM-dd HH:mm:ss [File:function:line]: message", in local time.
class LogFormatter final : public platform::LogFormatterProtocol {
public:
    std::string format(const platform::LogMessage& message) const override;
};

}  // namespace quorva
