#pragma once

#include "app/Data/Source/Api/MoyaPluginProtocol.h"

namespace quorva {

// Sets the request's cache policy from the target.
class CachePolicyPlugin final : public MoyaPluginProtocol {
public:
    void prepare(platform::HttpRequest& request, const ZNTApiTarget& target) const override;
};

}  // namespace quorva
