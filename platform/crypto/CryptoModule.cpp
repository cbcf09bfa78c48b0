/*
 * Loads the crypto module's table of functions; cryptoModule keeps one result for the whole run,
 * while loadCryptoModule goes through a load at each call.
 */
#include "platform/crypto/CryptoModule.h"

#include "platform/core/ModuleLoader.h"

#include <spdlog/spdlog.h>

namespace platform {

const CryptoModuleEntry* loadCryptoModule(const std::string& fileName, std::string& error) {
    return loadModuleTable<CryptoModuleEntry>(
        fileName, kCryptoModuleEntryName,
        [](const CryptoModuleEntry& entry) { return entry.md5 && entry.hmac && entry.readPkcs12; }, error);
}

const CryptoModuleEntry* cryptoModule() {
    // Initialised once even when several threads call; a failed load stays null and is not tried
    // again.
    static const CryptoModuleEntry* const module = [] {
        std::string error;
        const CryptoModuleEntry* loaded = loadCryptoModule(kCryptoModuleFileName, error);
        if (loaded == nullptr) spdlog::error("No digests or client certificates: {}", error);
        return loaded;
    }();
    return module;
}

}  // namespace platform
