#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Result.h"
#include "platform/crypto/Pkcs12Error.h"

#include <string>
#include <string_view>

namespace platform {

// A client identity (certificate and its private key) read from a PKCS#12 archive. A
// successful import proves the archive opens with the pass phrase and holds a usable
// identity; the archive and pass phrase stay available to hand to a TLS transport.
class Pkcs12Identity {
public:
    static Result<Pkcs12Identity, Pkcs12Error> import(std::string_view pkcs12, std::string_view passphrase);

    // Subject of the certificate, RFC 2253 form ("CN=...,O=...").
    const std::string& subject() const { return m_subject; }
    // Common name of the subject; empty when it has none.
    const std::string& commonName() const { return m_commonName; }
    Date notBefore() const { return m_notBefore; }
    Date notAfter() const { return m_notAfter; }

    const std::string& pkcs12() const { return m_pkcs12; }
    const std::string& passphrase() const { return m_passphrase; }

private:
    Pkcs12Identity() = default;

    std::string m_pkcs12;
    std::string m_passphrase;
    std::string m_subject;
    std::string m_commonName;
    Date m_notBefore;
    Date m_notAfter;
};

}  // namespace platform
