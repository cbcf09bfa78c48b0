#pragma once

#include <ctime>
#include <filesystem>
#include <string>

namespace testsupport {

// A throw-away PKI made fresh for a test run, in a temporary directory removed with the
// object: a certificate authority, a server certificate for 127.0.0.1 and localhost, a
// client identity that the authority signed and one that a stranger authority signed,
// both as PKCS#12 archives locked with `passphrase`. Nothing of it is ever committed.
class TestCertificates {
public:
    TestCertificates();
    ~TestCertificates();

    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

    static constexpr const char* kClientCommonName = "Quorva Test Client";
    static constexpr const char* kPassphrase = "correct horse battery staple";

    std::filesystem::path directory;
    std::filesystem::path caCertificateFile;      // PEM
    std::filesystem::path serverCertificateFile;  // PEM
    std::filesystem::path serverKeyFile;          // PEM, unencrypted
    std::string caCertificatePem;

    std::string clientPkcs12;            // signed by the authority, locked with kPassphrase
    std::string strangerPkcs12;          // signed by another authority, same pass phrase
    std::string certificateOnlyPkcs12;   // the client certificate without its key
    std::time_t clientNotBefore = 0;
    std::time_t clientNotAfter = 0;

    // The base64 SHA-256 of the server certificate's public key, as the web engine takes a key
    // it trusts (`--ignore-certificate-errors-spki-list`).
    std::string serverPublicKeyPin() const;
};

}  // namespace testsupport
