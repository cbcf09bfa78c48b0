/*
 * Builds an identity by having the crypto module read the archive, then stores the archive and
 * pass phrase beside the facts taken from its certificate.
 */
#include "platform/crypto/Pkcs12Identity.h"

#include "platform/crypto/CryptoModule.h"

namespace platform {

Result<Pkcs12Identity, Pkcs12Error> Pkcs12Identity::import(std::string_view pkcs12, std::string_view passphrase) {
    const CryptoModuleEntry* module = cryptoModule();
    if (module == nullptr) return err(Pkcs12Error::unavailable);
    auto contents = module->readPkcs12(pkcs12, passphrase);
    if (contents.isFailure()) return err(contents.error());
    // The default constructor is private, so outside code gets an identity only through the checks
    // above.
    Pkcs12Identity identity;
    identity.m_pkcs12 = std::string(pkcs12);
    identity.m_passphrase = std::string(passphrase);
    identity.m_subject = std::move(contents.value().subject);
    identity.m_commonName = std::move(contents.value().commonName);
    identity.m_notBefore = contents.value().notBefore;
    identity.m_notAfter = contents.value().notAfter;
    return ok(std::move(identity));
}

}  // namespace platform
