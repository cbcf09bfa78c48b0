#pragma once

#include "app/Utils/Navigation/Destinations/AppCoordinatorDestination.h"
#include "platform/core/Url.h"

#include <cstddef>
#include <optional>

namespace quorva {

// Turns a link of the app's own scheme ("quorvasport://host/path?query") into the destination
// it names, or into none. Reads only the URL and changes no state; a number in it that is no
// whole decimal integer is ignored with a warning.
class DeepLinkURLToDestinationMapping {
public:
    // Links come from outside; longer ones, or ones with more pieces than any real link has,
    // name no screen.
    static constexpr std::size_t kMaximumLength = 4096;
    static constexpr std::size_t kMaximumPathSegments = 16;
    static constexpr std::size_t kMaximumQueryItems = 64;

    static std::optional<AppCoordinatorDestination> destination(const std::optional<platform::Url>& url);
};

}  // namespace quorva
