#pragma once

#include "app/Utils/Modules/ModuleHost.h"
#include "platform/core/ModuleLoader.h"

#include <string>

namespace quorva {

// Loads one of the app's modules and calls its exported entry once with the app's host; the entry
// answers the table of what the module offers, which `isComplete` checks. Null, with the reason in `error`, when any step fails.
template <class Entry, class IsComplete>
const Entry* loadModuleEntry(const std::string& fileName, const char* entryName, IsComplete isComplete,
                             std::string& error) {
    const platform::ModuleLoader loaded = platform::ModuleLoader::load(fileName, entryName);
    if (!loaded.isLoaded()) {
        error = loaded.error();
        return nullptr;
    }
    using EntryFunction = const Entry* (*)(const ModuleHost*);
    const ModuleHost host = appModuleHost();
    const Entry* entry = reinterpret_cast<EntryFunction>(loaded.entry())(&host);
    if (entry == nullptr || !isComplete(*entry)) {
        error = fileName + " is incomplete";
        return nullptr;
    }
    return entry;
}

}  // namespace quorva
