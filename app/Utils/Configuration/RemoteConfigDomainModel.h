#pragma once

#include <string>

namespace quorva {

// One remote value as the debug screen lists it ("Null" when the value has no text).
struct RemoteConfigDomainModel {
    std::string key;
    std::string value;

    bool operator==(const RemoteConfigDomainModel&) const = default;
};

}  // namespace quorva
