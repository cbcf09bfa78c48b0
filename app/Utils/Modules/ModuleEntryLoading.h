#pragma once

#include "app/Utils/Modules/ModuleHost.h"
#include "platform/core/ModuleLoader.h"

#include <string>

namespace quorva {

// Loads one of the app's modules, whose entry takes the app's host (platform::loadModuleTable).
template <class Entry, class IsComplete>
const Entry* loadModuleEntry(const std::string& fileName, const char* entryName, IsComplete isComplete,
                             std::string& error) {
    const ModuleHost host = appModuleHost();
    return platform::loadModuleTable<Entry>(fileName, entryName, isComplete, error, &host);
}

}  // namespace quorva
