#pragma once

#include "app/Data/Source/Api/MoyaPluginProtocol.h"

#include <memory>
#include <vector>

namespace quorva {

using MoyaPlugins = std::vector<std::shared_ptr<const MoyaPluginProtocol>>;

class MoyaPluginUtility {
public:
    // Cache policy, time-out, logging: new instances, in that order.
    static MoyaPlugins defaultPlugins();
};

}  // namespace quorva
