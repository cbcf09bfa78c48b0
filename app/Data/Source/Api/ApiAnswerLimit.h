#pragma once

#include "app/Data/Source/Api/ZNTApiTarget.h"

#include <cstdint>

namespace quorva {

// The largest answer each backend request accepts, counted after any content coding is
// removed: past it the request fails as the bytes arrive, and nothing of it is kept.
struct ApiAnswerLimit {
    static constexpr std::uint64_t kJson = 512 * 1024;
    // The cart's code comes back as a picture.
    static constexpr std::uint64_t kPicture = 4 * 1024 * 1024;
    // An archive whose caller names no bound.
    static constexpr std::uint64_t kArchive = 256ull * 1024 * 1024;

    static std::uint64_t forTarget(const ZNTApiTarget& target);
};

}  // namespace quorva
