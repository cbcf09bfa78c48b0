#pragma once

#include <string>

namespace platform {

// A TLS client certificate with its private key, as a PKCS#12 archive and the pass phrase
// that opens it. Held in memory only; the pass phrase is a secret and is never logged.
struct ClientIdentity {
    std::string pkcs12;  // raw bytes of the archive
    std::string passphrase;

    bool operator==(const ClientIdentity&) const = default;
};

}  // namespace platform
