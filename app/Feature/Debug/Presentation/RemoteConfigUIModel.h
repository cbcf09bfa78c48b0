#pragma once

#include <string>

namespace quorva {

// One remote-configuration key with its value as text ("Null" when it has none).
struct RemoteConfigUIModel {
    std::string key;
    std::string value;
    bool operator==(const RemoteConfigUIModel&) const = default;
};

}  // namespace quorva
