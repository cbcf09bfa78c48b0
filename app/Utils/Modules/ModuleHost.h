#pragma once

#include "app/Utils/Logging/DLog.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

// What the app lends a module at load: its log, whose sinks and crash-reporter breadcrumbs live
// in the app. Inside a module DLog's warnings go here (ModuleLog.cpp).
struct ModuleHost {
    void (*warning)(const std::string& message, LogCallSite site, std::optional<std::uint32_t> level,
                    std::int64_t context) = nullptr;
};

// The host as the app hands it over.
inline ModuleHost appModuleHost() { return ModuleHost{&DLog::warning}; }

// Inside a module only: keeps the host for the module's log.
void adoptModuleHost(const ModuleHost& host);

}  // namespace quorva
