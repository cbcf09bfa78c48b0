/*
 * Draws 128 random bits, fixes the six that mark version and variant, and writes them as 36
 * characters of hex and dashes.
 */
#include "platform/core/Uuid.h"

#include <cstdint>
#include <random>

namespace platform {

std::string makeUuidString() {
    // One generator per thread, seeded at that thread's first call, so calls need no lock.
    thread_local std::mt19937_64 generator{std::random_device{}()};
    const std::uint64_t high = generator();
    const std::uint64_t low = generator();
    std::uint8_t bytes[16];
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<std::uint8_t>(high >> (56 - 8 * i));
        bytes[8 + i] = static_cast<std::uint8_t>(low >> (56 - 8 * i));
    }
    // Only the top bits are replaced: 0xAB becomes 0x4B here, and 0xFF becomes 0xBF in byte 8.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    static const char* digits = "0123456789ABCDEF";
    // Filled in place: stored records make one per object they build, reads included.
    char text[36];
    std::size_t at = 0;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text[at++] = '-';
        text[at++] = digits[bytes[i] >> 4];
        text[at++] = digits[bytes[i] & 0x0f];
    }
    // The length is passed because text has no closing zero.
    return std::string(text, sizeof text);
}

}  // namespace platform
