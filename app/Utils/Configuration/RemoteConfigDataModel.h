/*
 * Pairs one remote-config key with its text, which may be absent.
 */
#pragma once

#include <optional>
#include <string>

namespace quorva {

struct RemoteConfigDataModel {
    std::string key;
    std::optional<std::string> value;

    bool operator==(const RemoteConfigDataModel&) const = default;
};

}  // namespace quorva
