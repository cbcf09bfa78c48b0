/*
 * Names the hash functions and gives each one's digest size in bytes, its bits divided by eight:
 * 256 / 8 = 32 for sha256.
 */
#pragma once

#include <cstddef>

namespace platform {

// Hash functions of hmac(), in this order.
enum class DigestAlgorithm { md5, sha1, sha224, sha256, sha384, sha512 };

constexpr std::size_t digestLength(DigestAlgorithm algorithm) {
    switch (algorithm) {
        case DigestAlgorithm::md5: return 16;
        case DigestAlgorithm::sha1: return 20;
        case DigestAlgorithm::sha224: return 28;
        case DigestAlgorithm::sha256: return 32;
        case DigestAlgorithm::sha384: return 48;
        case DigestAlgorithm::sha512: return 64;
    }
    // Reached only by a value outside the enumeration.
    return 0;
}

}  // namespace platform
