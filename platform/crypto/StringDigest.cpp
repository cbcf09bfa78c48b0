#include "platform/crypto/StringDigest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>

namespace platform {

namespace {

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

}  // namespace

std::string md5(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) return {};
    return lowerHex(digest.data(), length);
}

std::optional<std::string> hmac(std::string_view message, DigestAlgorithm algorithm, std::string_view key) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // HMAC() treats a null key as "no key"; a zero-length key must still be a key.
    static const unsigned char kEmpty = 0;
    const void* keyBytes = key.empty() ? &kEmpty : static_cast<const void*>(key.data());
    const unsigned char* result =
        HMAC(evpDigest(algorithm), keyBytes, static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(), &length);
    if (result == nullptr || length != digestLength(algorithm)) return std::nullopt;
    return lowerHex(digest.data(), length);
}

}  // namespace platform
