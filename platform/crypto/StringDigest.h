#pragma once

#include "platform/crypto/DigestAlgorithm.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Digests of texts as lower-case hexadecimal. Every byte of the views counts, embedded
// zeros included; UTF-8 texts are digested as their bytes.

// MD5 (RFC 1321): 32 digits; the empty text if the digest cannot be computed.
std::string md5(std::string_view text);

// HMAC (RFC 2104) of message under key: two digits per byte of the algorithm's digest;
// absent if the digest cannot be computed. An empty key is a valid zero-length key.
std::optional<std::string> hmac(std::string_view message, DigestAlgorithm algorithm, std::string_view key);

}  // namespace platform
