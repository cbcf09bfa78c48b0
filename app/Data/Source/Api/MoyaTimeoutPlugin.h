#pragma once

#include "app/Data/Source/Api/MoyaPluginProtocol.h"

namespace quorva {

// Sets the request's time-out from the target.
class MoyaTimeoutPlugin final : public MoyaPluginProtocol {
public:
    void prepare(platform::HttpRequest& request, const ZNTApiTarget& target) const override;
};

}  // namespace quorva
