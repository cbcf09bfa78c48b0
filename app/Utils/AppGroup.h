#pragma once

#include "platform/core/Url.h"
#include "platform/storage/Bundle.h"
#include "platform/storage/PlatformPaths.h"

#include <optional>
#include <string>

namespace quorva {

// Where the app-group container lives: the folder shared with the widgets that holds the
// offer and results databases and the object store.
class AppGroup {
public:
    AppGroup() = delete;

    // Read once, on first use, from the main bundle's "ZNTAppGroupIdentifier"; absent when
    // the bundle has no information dictionary, the key is missing or its value is no text.
    static const std::optional<std::string>& identifier();
    // Asked again on every call; absent without identifier or when the folder is refused.
    static std::optional<platform::Url> containerURL();
    static std::optional<std::string> containerPath();

    // The same reads on explicit inputs, uncached.
    static std::optional<std::string> identifier(const platform::Bundle& bundle);
    static std::optional<platform::Url> containerURL(const std::optional<std::string>& identifier,
                                                     const platform::PlatformPaths& paths);
    static std::optional<std::string> containerPath(const std::optional<std::string>& identifier,
                                                    const platform::PlatformPaths& paths);
};

}  // namespace quorva
