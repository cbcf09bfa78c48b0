#pragma once

#include <string>

namespace platform {

// One of the program's own modules, loaded at its first use rather than linked, so that a start
// loads neither its code nor the libraries it pulls in. Modules are found by file name in the
// executable's search folders: the build puts them all in one folder on every executable's run
// path.
class ModuleLoader {
public:
    // Loads `fileName` and looks its entry up; never unloaded, since objects the module made
    // (and Qt's registrations) outlive any caller. When the file cannot be loaded or lacks the
    // entry, the result is not loaded and its error says why.
    static ModuleLoader load(const std::string& fileName, const char* entryName);

    bool isLoaded() const { return m_entry != nullptr; }
    const std::string& error() const { return m_error; }
    // The entry's address; null when not loaded.
    void* entry() const { return m_entry; }

private:
    void* m_entry = nullptr;
    std::string m_error;
};

// Loads `fileName` and calls its entry once with `arguments`; the entry answers the table of
// what the module offers, which `isComplete` checks. Null, with the reason in `error`, when any
// step fails.
template <class Entry, class IsComplete, class... Arguments>
const Entry* loadModuleTable(const std::string& fileName, const char* entryName, IsComplete isComplete,
                             std::string& error, Arguments... arguments) {
    const ModuleLoader loaded = ModuleLoader::load(fileName, entryName);
    if (!loaded.isLoaded()) {
        error = loaded.error();
        return nullptr;
    }
    using EntryFunction = const Entry* (*)(Arguments...);
    const Entry* entry = reinterpret_cast<EntryFunction>(loaded.entry())(arguments...);
    if (entry == nullptr || !isComplete(*entry)) {
        error = fileName + " is incomplete";
        return nullptr;
    }
    return entry;
}

}  // namespace platform
