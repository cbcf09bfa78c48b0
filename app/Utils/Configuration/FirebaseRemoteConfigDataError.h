#pragma once

#include "platform/remoteconfig/RemoteConfig.h"

#include <optional>

namespace quorva {

// Failure of a fetch-and-activate: the client reported an error (kept), or failed without one
// or with a status this layer does not know.
struct FirebaseRemoteConfigDataError {
    enum class Kind { framework, unknown };

    Kind kind = Kind::unknown;
    std::optional<platform::RemoteConfigError> innerError;

    static FirebaseRemoteConfigDataError framework(platform::RemoteConfigError innerError) {
        return {Kind::framework, std::move(innerError)};
    }
    static FirebaseRemoteConfigDataError unknown() { return {Kind::unknown, std::nullopt}; }

    bool operator==(const FirebaseRemoteConfigDataError&) const = default;
};

}  // namespace quorva
