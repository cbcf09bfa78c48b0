// The crypto module: digests and PKCS#12 reading on OpenSSL, loaded at their first use.

#include "platform/crypto/CryptoModule.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <array>
#include <ctime>
#include <memory>

namespace platform {

namespace {

// The returned descriptions are static data owned by OpenSSL, so callers never free them. The
// switch has no default branch, which lets a compiler warn when a new enumerator is left out; a
// value outside the enumeration gives null.
const EVP_MD* evpDigest(DigestAlgorithm algorithm) {
    switch (algorithm) {
        case DigestAlgorithm::md5: return EVP_md5();
        case DigestAlgorithm::sha1: return EVP_sha1();
        case DigestAlgorithm::sha224: return EVP_sha224();
        case DigestAlgorithm::sha256: return EVP_sha256();
        case DigestAlgorithm::sha384: return EVP_sha384();
        case DigestAlgorithm::sha512: return EVP_sha512();
    }
    return nullptr;
}

// Writes the high half of each byte first and keeps leading zeros, so the text has exactly two
// digits per byte: 0x0a becomes "0a".
std::string lowerHex(const unsigned char* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        hex.push_back(kDigits[bytes[i] >> 4]);
        hex.push_back(kDigits[bytes[i] & 0x0f]);
    }
    return hex;
}


// Makes the free function part of the deleter's type, so the pointers below need no deleter
// argument. unique_ptr skips the deleter for null, so a failed OpenSSL call can be wrapped
// directly.
template <class T, void (*Free)(T*)>
struct OpenSslDeleter {
    void operator()(T* p) const { Free(p); }
};
using BioPtr = std::unique_ptr<BIO, OpenSslDeleter<BIO, BIO_free_all>>;
using Pkcs12Ptr = std::unique_ptr<PKCS12, OpenSslDeleter<PKCS12, PKCS12_free>>;
using KeyPtr = std::unique_ptr<EVP_PKEY, OpenSslDeleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, OpenSslDeleter<X509, X509_free>>;

// sk_X509_pop_free takes two arguments, while the deleter needs a function of one. It releases the
// certificates as well as the stack that holds them.
void freeCertificates(STACK_OF(X509) * certificates) { sk_X509_pop_free(certificates, X509_free); }
using CertStackPtr = std::unique_ptr<STACK_OF(X509), OpenSslDeleter<STACK_OF(X509), freeCertificates>>;

// Leaves no error behind for the next OpenSSL user of this thread (curl reads the queue).
struct ErrorQueueGuard {
    ~ErrorQueueGuard() { ERR_clear_error(); }
};

// Prints into a memory BIO and copies the text out, because BIO_get_mem_data only lends a pointer
// into the BIO's buffer, which goes when the function returns. A failed print gives the empty
// text.
std::string rfc2253(const X509_NAME* name) {
    BioPtr bio(BIO_new(BIO_s_mem()));
    if (!bio || X509_NAME_print_ex(bio.get(), name, 0, XN_FLAG_RFC2253) < 0) return {};
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return size > 0 ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

// Takes the first common name if the subject has several; searching from -1 includes entry 0. The
// UTF-8 conversion allocates its own buffer, hence the OPENSSL_free after the copy.
std::string commonNameOf(const X509_NAME* name) {
    const int index = X509_NAME_get_index_by_NID(name, NID_commonName, -1);
    if (index < 0) return {};
    const ASN1_STRING* value = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, index));
    unsigned char* utf8 = nullptr;
    const int length = ASN1_STRING_to_UTF8(&utf8, value);
    if (length < 0) return {};
    std::string text(reinterpret_cast<const char*>(utf8), static_cast<std::size_t>(length));
    OPENSSL_free(utf8);
    return text;
}

// Certificate times are in UTC, so timegm is used: mktime would shift them by the local time zone.
// A time that cannot be parsed gives a value-initialised Date.
Date dateOf(const ASN1_TIME* time) {
    std::tm parts{};
    if (ASN1_TIME_to_tm(time, &parts) != 1) return Date{};
    return std::chrono::system_clock::from_time_t(timegm(&parts));
}

// Checking the MAC before parsing is what lets readPkcs12 tell a wrong pass phrase from a broken
// archive. Both empty forms are tried because PKCS#12 derives different keys from them: an empty
// phrase still contributes its two-byte terminator, an absent one contributes nothing.
bool passphraseOpens(PKCS12* archive, const std::string& passphrase) {
    // For such an archive a wrong pass phrase can only show up later, when PKCS12_parse fails, and
    // is then reported as malformed.
    if (PKCS12_mac_present(archive) != 1) return true;  // nothing to check it against
    if (PKCS12_verify_mac(archive, passphrase.c_str(), static_cast<int>(passphrase.size())) == 1) return true;
    // Archives without a pass phrase are written with either an empty or an absent one.
    return passphrase.empty() && PKCS12_verify_mac(archive, nullptr, 0) == 1;
}

std::string digestMd5(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) return {};
    return lowerHex(digest.data(), length);
}

std::optional<std::string> digestHmac(std::string_view message, DigestAlgorithm algorithm, std::string_view key) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // HMAC() treats a null key as "no key"; a zero-length key must still be a key.
    static const unsigned char kEmpty = 0;
    const void* keyBytes = key.empty() ? &kEmpty : static_cast<const void*>(key.data());
    const unsigned char* result =
        HMAC(evpDigest(algorithm), keyBytes, static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(), &length);
    // A result counts only when its length is the one declared for the algorithm; SHA-256 must
    // have written 32 bytes, which become 64 digits.
    if (result == nullptr || length != digestLength(algorithm)) return std::nullopt;
    return lowerHex(digest.data(), length);
}

// The checks run from the outside in, so that each failure gets its own error: decode the archive,
// test the pass phrase, extract the contents, then match key and certificate.
Result<Pkcs12Contents, Pkcs12Error> readPkcs12(std::string_view pkcs12, std::string_view passphrase) {
    // Declared first so that it is destroyed last, on each return path, after the pointers below
    // have made their own OpenSSL calls.
    ErrorQueueGuard clearErrors;
    // A string_view need not end in a zero, but PKCS12_parse expects a C string.
    const std::string phrase(passphrase);

    // The BIO reads the caller's bytes in place without copying them, so the view must stay valid
    // until decoding is done.
    BioPtr input(BIO_new_mem_buf(pkcs12.data(), static_cast<int>(pkcs12.size())));
    Pkcs12Ptr archive(input ? d2i_PKCS12_bio(input.get(), nullptr) : nullptr);
    if (!archive) return err(Pkcs12Error::malformed);
    if (!passphraseOpens(archive.get(), phrase)) return err(Pkcs12Error::wrongPassphrase);

    EVP_PKEY* rawKey = nullptr;
    X509* rawCertificate = nullptr;
    // Must start as null: PKCS12_parse would take any other value for an existing stack to add to.
    STACK_OF(X509)* rawChain = nullptr;
    if (PKCS12_parse(archive.get(), phrase.c_str(), &rawKey, &rawCertificate, &rawChain) != 1) {
        return err(Pkcs12Error::malformed);
    }
    // The raw pointers belong to this function once parsing succeeds; wrapping them before the
    // next check frees them on the early return too.
    const KeyPtr key(rawKey);
    const CertPtr certificate(rawCertificate);
    const CertStackPtr chain(rawChain);
    // Parsing also succeeds for an archive that lacks a key or a certificate and leaves that
    // pointer null, so both are tested before they are compared.
    if (!key || !certificate || X509_check_private_key(certificate.get(), key.get()) != 1) {
        return err(Pkcs12Error::noIdentity);
    }

    // The names and times passed below are borrowed from the certificate and must not be freed.
    // The contents keep converted copies, which outlive it.
    Pkcs12Contents contents;
    contents.subject = rfc2253(X509_get_subject_name(certificate.get()));
    contents.commonName = commonNameOf(X509_get_subject_name(certificate.get()));
    contents.notBefore = dateOf(X509_get0_notBefore(certificate.get()));
    contents.notAfter = dateOf(X509_get0_notAfter(certificate.get()));
    return ok(std::move(contents));
}

}  // namespace

}  // namespace platform

// C linkage and default visibility keep the symbol findable under its plain name when the module
// is loaded at run time. The functions themselves stay internal and are reached through this
// table, whose initialisers must keep the order of the entry's members.
extern "C" __attribute__((visibility("default"))) const platform::CryptoModuleEntry* quorva_crypto_module_entry() {
    static const platform::CryptoModuleEntry entry{&platform::digestMd5, &platform::digestHmac, &platform::readPkcs12};
    return &entry;
}
