#pragma once

namespace platform {

enum class Pkcs12Error {
    malformed,        // not a PKCS#12 archive, or one this library cannot read
    wrongPassphrase,  // the pass phrase does not open the archive
    noIdentity,       // no certificate with its matching private key inside
    unavailable,      // the crypto module cannot be loaded
};

}  // namespace platform
