#include "platform/crypto/CryptoModule.h"

#include "platform/core/ModuleLoader.h"

#include <spdlog/spdlog.h>

namespace platform {

const CryptoModuleEntry* loadCryptoModule(const std::string& fileName, std::string& error) {
    const ModuleLoader loaded = ModuleLoader::load(fileName, kCryptoModuleEntryName);
    if (!loaded.isLoaded()) {
        error = loaded.error();
        return nullptr;
    }
    using EntryFunction = const CryptoModuleEntry* (*)();
    const CryptoModuleEntry* entry = reinterpret_cast<EntryFunction>(loaded.entry())();
    if (entry == nullptr || entry->md5 == nullptr || entry->hmac == nullptr || entry->readPkcs12 == nullptr) {
        error = fileName + " is incomplete";
        return nullptr;
    }
    return entry;
}

const CryptoModuleEntry* cryptoModule() {
    static const CryptoModuleEntry* const module = [] {
        std::string error;
        const CryptoModuleEntry* loaded = loadCryptoModule(kCryptoModuleFileName, error);
        if (loaded == nullptr) spdlog::error("No digests or client certificates: {}", error);
        return loaded;
    }();
    return module;
}

}  // namespace platform
