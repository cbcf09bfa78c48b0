// Built into each module, not into the app: the module's DLog warnings go to the app's log
// through the host it lent at load, instead of to a second, unconfigured copy of the logger.
#include "app/Utils/Modules/ModuleHost.h"

namespace quorva {

namespace {

ModuleHost g_host;

}  // namespace

void adoptModuleHost(const ModuleHost& host) { g_host = host; }

void DLog::warning(const std::string& message, LogCallSite site, std::optional<std::uint32_t> level, std::int64_t context) {
    if (g_host.warning != nullptr) g_host.warning(message, site, level, context);
}

}  // namespace quorva
