/*
 * Forwards digest requests to the crypto module and reports a module that cannot be had in the
 * same way as a failed computation: empty for MD5, absent for HMAC.
 */
#include "platform/crypto/StringDigest.h"

#include "platform/crypto/CryptoModule.h"

namespace platform {

std::string md5(std::string_view text) {
    const CryptoModuleEntry* module = cryptoModule();
    return module != nullptr ? module->md5(text) : std::string();
}

std::optional<std::string> hmac(std::string_view message, DigestAlgorithm algorithm, std::string_view key) {
    const CryptoModuleEntry* module = cryptoModule();
    return module != nullptr ? module->hmac(message, algorithm, key) : std::nullopt;
}

}  // namespace platform
