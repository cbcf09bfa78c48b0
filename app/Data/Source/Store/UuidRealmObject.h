#pragma once

#include <string>

namespace quorva {

// Base of the stored classes identified by a generated text key.
struct UuidRealmObject {
    // A fresh random UUID in its 36-character upper-case form; overwritten when an object is
    // rebuilt with a known identity.
    std::string id = makeId();

    static std::string makeId();
    bool operator==(const UuidRealmObject&) const = default;
};

}  // namespace quorva
