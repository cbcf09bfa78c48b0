/*
 * Builds a small certificate hierarchy with fresh keys for each object: one authority that signs a
 * server and a client certificate, and a second, unrelated authority that signs another client.
 * The constructor makes each authority before what it signs, then writes the PEM files a server
 * needs into a temporary folder and keeps the client identities in memory as PKCS#12 bytes.
 * Authority keys are not written out, so nothing more can be signed once construction ends. The
 * destructor removes the folder, so the file paths are good only while the object lives.
 */
#include "tests/Support/TestCertificates.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

namespace {

// These deleters let unique_ptr own OpenSSL objects, so an exception from require() halfway
// through still releases what was built before it.
struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertDeleter {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct BioDeleter {
    void operator()(BIO* bio) const { BIO_free_all(bio); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using Cert = std::unique_ptr<X509, CertDeleter>;
using Bio = std::unique_ptr<BIO, BioDeleter>;

void require(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(std::string("test certificates: ") + what);
}

Key newKey() {
    Key key(EVP_EC_gen("P-256"));
    require(key != nullptr, "key generation");
    return key;
}

// Turns a textual value, in the syntax of OpenSSL's configuration files, into an extension of
// `certificate`. The context names issuer and subject because some values are computed from them:
// "hash" from the subject's public key, "keyid" from the issuer's key identifier.
void addExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    // No configuration database is attached, so values must be complete in themselves and cannot
    // refer to a named section.
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    require(extension != nullptr, "extension");
    X509_add_ext(certificate, extension, -1);
    // X509_add_ext stores a copy, so the original is still ours to free.
    X509_EXTENSION_free(extension);
}

struct Validity {
    std::time_t notBefore;
    std::time_t notAfter;
};

// Signs a certificate for `key` with `issuerKey`; a null issuer makes it self-signed.
Cert newCertificate(const std::string& commonName, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey,
                    const Validity& validity, const std::vector<std::pair<int, const char*>>& extensions) {
    Cert certificate(X509_new());
    require(certificate != nullptr, "certificate");
    X509* cert = certificate.get();
    // The field counts from zero: 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(cert, 2);

    std::unique_ptr<BIGNUM, decltype(&BN_free)> serial(BN_new(), &BN_free);
    // A random serial of up to 64 bits keeps certificates from one authority apart without a
    // counter.
    BN_rand(serial.get(), 64, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY);
    BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert));
    ASN1_TIME_set(X509_getm_notBefore(cert), validity.notBefore);
    ASN1_TIME_set(X509_getm_notAfter(cert), validity.notAfter);

    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("Quorva Tests"),
                               -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    // The subject name has to be complete by now, because a self-signed certificate copies it as
    // its issuer.
    X509_set_issuer_name(cert, issuer != nullptr ? X509_get_subject_name(issuer) : name);
    // The public key goes in before the extensions, since the subject key identifier is hashed
    // from it.
    X509_set_pubkey(cert, key);

    X509* signer = issuer != nullptr ? issuer : cert;
    for (const auto& [nid, value] : extensions) addExtension(cert, signer, nid, value);
    // Signing comes last: the signature covers the names, dates, key and extensions, so a later
    // change would invalidate it.
    require(X509_sign(cert, issuerKey != nullptr ? issuerKey : key, EVP_sha256()) > 0, "signature");
    return certificate;
}

Cert newAuthority(const std::string& commonName, EVP_PKEY* key, const Validity& validity) {
    return newCertificate(commonName, key, nullptr, nullptr, validity,
                          {{NID_basic_constraints, "critical,CA:TRUE"},
                           {NID_key_usage, "critical,keyCertSign,cRLSign"},
                           {NID_subject_key_identifier, "hash"}});
}

// Both clients get the same common name, so the known one and the stranger differ by key and
// issuer, not by name.
Cert newClient(X509* authority, EVP_PKEY* authorityKey, EVP_PKEY* key, const Validity& validity) {
    return newCertificate(TestCertificates::kClientCommonName, key, authority, authorityKey, validity,
                          {{NID_basic_constraints, "critical,CA:FALSE"},
                           {NID_key_usage, "critical,digitalSignature"},
                           {NID_ext_key_usage, "clientAuth"},
                           {NID_authority_key_identifier, "keyid"}});
}

// A null `key` gives an archive that holds the certificate alone. The zeros leave the algorithms
// and iteration counts to OpenSSL's defaults.
std::string pkcs12Bytes(EVP_PKEY* key, X509* certificate) {
    std::unique_ptr<PKCS12, decltype(&PKCS12_free)> archive(
        PKCS12_create(TestCertificates::kPassphrase, "client", key, certificate, nullptr, 0, 0, 0, 0, 0),
        &PKCS12_free);
    require(archive != nullptr, "PKCS#12 archive");
    // With a null pointer passed in, i2d_PKCS12 allocates the buffer itself, and it must be
    // released with OPENSSL_free.
    unsigned char* der = nullptr;
    const int length = i2d_PKCS12(archive.get(), &der);
    require(length > 0, "PKCS#12 encoding");
    std::string bytes(reinterpret_cast<const char*>(der), static_cast<std::size_t>(length));
    OPENSSL_free(der);
    return bytes;
}

std::string certificatePem(X509* certificate) {
    Bio bio(BIO_new(BIO_s_mem()));
    require(PEM_write_bio_X509(bio.get(), certificate) == 1, "PEM certificate");
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    // `data` points into the BIO's own memory, so the bytes are copied before `bio` is destroyed.
    return std::string(data, static_cast<std::size_t>(length));
}

std::string privateKeyPem(EVP_PKEY* key) {
    Bio bio(BIO_new(BIO_s_mem()));
    // No cipher is given, so the key is written unencrypted and can be loaded without a
    // passphrase.
    require(PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "PEM key");
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(length));
}

void writeFile(const std::filesystem::path& path, const std::string& contents) {
    std::ofstream out(path, std::ios::binary);
    out << contents;
    require(out.good(), "writing a file");
}

}  // namespace

TestCertificates::TestCertificates() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorva-pki-XXXXXX").string();
    require(mkdtemp(pattern.data()) != nullptr, "temporary directory");
    directory = pattern;

    const std::time_t now = std::time(nullptr);
    // Valid from an hour ago until 30 days ahead, 2,592,000 seconds; the hour back leaves room for
    // clocks that differ slightly.
    const Validity validity{now - 3600, now + 30 * 24 * 3600};
    clientNotBefore = validity.notBefore;
    clientNotAfter = validity.notAfter;

    const Key authorityKey = newKey();
    const Cert authority = newAuthority("Quorva Test CA", authorityKey.get(), validity);

    const Key serverKey = newKey();
    // The alternative names cover both the loopback address and localhost, so host name checks
    // pass whichever of the two a client connects to.
    const Cert server = newCertificate("localhost", serverKey.get(), authority.get(), authorityKey.get(), validity,
                                       {{NID_basic_constraints, "critical,CA:FALSE"},
                                        {NID_key_usage, "critical,digitalSignature"},
                                        {NID_ext_key_usage, "serverAuth"},
                                        {NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
                                        {NID_authority_key_identifier, "keyid"}});

    const Key clientKey = newKey();
    const Cert client = newClient(authority.get(), authorityKey.get(), clientKey.get(), validity);

    const Key strangerAuthorityKey = newKey();
    const Cert strangerAuthority = newAuthority("Stranger CA", strangerAuthorityKey.get(), validity);
    const Key strangerKey = newKey();
    const Cert stranger = newClient(strangerAuthority.get(), strangerAuthorityKey.get(), strangerKey.get(), validity);

    caCertificatePem = certificatePem(authority.get());
    caCertificateFile = directory / "ca.pem";
    serverCertificateFile = directory / "server.pem";
    serverKeyFile = directory / "server-key.pem";
    writeFile(caCertificateFile, caCertificatePem);
    writeFile(serverCertificateFile, certificatePem(server.get()));
    writeFile(serverKeyFile, privateKeyPem(serverKey.get()));

    clientPkcs12 = pkcs12Bytes(clientKey.get(), client.get());
    strangerPkcs12 = pkcs12Bytes(strangerKey.get(), stranger.get());
    // A readable archive without a private key, which cannot serve as a client identity.
    certificateOnlyPkcs12 = pkcs12Bytes(nullptr, client.get());
}

TestCertificates::~TestCertificates() {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
}

// Hashes the DER form of the public key with its algorithm identifier, not the whole certificate,
// so the pin depends on the key alone. Reads the certificate back from its file, and returns an
// empty string if that cannot be opened or parsed.
std::string TestCertificates::serverPublicKeyPin() const {
    std::FILE* file = std::fopen(serverCertificateFile.c_str(), "r");
    if (!file) return {};
    X509* certificate = PEM_read_X509(file, nullptr, nullptr, nullptr);
    std::fclose(file);
    if (!certificate) return {};
    unsigned char* der = nullptr;
    const int length = i2d_PUBKEY(X509_get0_pubkey(certificate), &der);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    EVP_Digest(der, static_cast<std::size_t>(length), digest, &digestLength, EVP_sha256(), nullptr);
    OPENSSL_free(der);
    X509_free(certificate);
    // Base64 turns every 3 bytes, or part of 3, into 4 characters: a 32-byte SHA-256 digest gives
    // 4 * (34 / 3) = 44. EVP_EncodeBlock also writes a closing zero, which lands on the string's
    // own terminator.
    std::string encoded(4 * ((digestLength + 2) / 3), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()), digest, static_cast<int>(digestLength));
    return encoded;
}

}  // namespace testsupport
