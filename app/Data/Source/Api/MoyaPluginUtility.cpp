/*
 * Builds the plug-in list a provider starts from; the caller owns the returned vector and may
 * append to it.
 */
#include "app/Data/Source/Api/MoyaPluginUtility.h"

#include "app/Data/Source/Api/CachePolicyPlugin.h"
#include "app/Data/Source/Api/MoyaTimeoutPlugin.h"
#include "app/Data/Source/Api/NetworkLoggerPlugin.h"

namespace quorva {

MoyaPlugins MoyaPluginUtility::defaultPlugins() {
    return {std::make_shared<CachePolicyPlugin>(), std::make_shared<MoyaTimeoutPlugin>(),
            std::make_shared<NetworkLoggerPlugin>()};
}

}  // namespace quorva
