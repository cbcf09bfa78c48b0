#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Result.h"
#include "platform/crypto/DigestAlgorithm.h"
#include "platform/crypto/Pkcs12Error.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The digests and the PKCS#12 reading run on OpenSSL inside a module of their own, loaded at the
// first call: a start loads none of libcrypto for them (the HTTP transport loads it with libcurl,
// once the window is drawn).
inline constexpr const char* kCryptoModuleFileName = "libquorva_crypto.so";
inline constexpr const char* kCryptoModuleEntryName = "quorva_crypto_module_entry";

// What a PKCS#12 archive's identity shows of itself.
struct Pkcs12Contents {
    std::string subject;
    std::string commonName;
    Date notBefore;
    Date notAfter;
};

// The module's table, as its entry answers it.
struct CryptoModuleEntry {
    std::string (*md5)(std::string_view text);
    std::optional<std::string> (*hmac)(std::string_view message, DigestAlgorithm algorithm, std::string_view key);
    Result<Pkcs12Contents, Pkcs12Error> (*readPkcs12)(std::string_view pkcs12, std::string_view passphrase);
};

// The module, loaded by the first caller; null when it cannot be loaded or is incomplete, the
// reason logged once.
const CryptoModuleEntry* cryptoModule();

// Loads the module from `fileName`; null, with the reason in `error`, when that fails.
const CryptoModuleEntry* loadCryptoModule(const std::string& fileName, std::string& error);

}  // namespace platform
