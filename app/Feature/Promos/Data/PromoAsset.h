#pragma once

#include "platform/storage/JsonValue.h"

#include <string>

namespace quorva {

// The image of a promotion or promotion page: its full address, used as it stands.
struct PromoAsset {
    std::string path;

    bool operator==(const PromoAsset&) const = default;

    // "path" is required inside the object.
    static PromoAsset decode(const platform::JsonValue& json, const std::string& path);
};

}  // namespace quorva
