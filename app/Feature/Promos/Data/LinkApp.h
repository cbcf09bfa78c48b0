#pragma once

#include "app/Feature/Promos/Domain/PromoActionType.h"
#include "platform/storage/JsonValue.h"

#include <optional>
#include <string>

namespace quorva {

// The target of a promotion or promotion page, as the backend writes it under "linkApp".
struct LinkApp {
    std::optional<PromoActionType> type;
    std::optional<std::string> url;

    bool operator==(const LinkApp&) const = default;

    // A "type" outside the three raw values refuses the answer (throws the reader's error).
    static LinkApp decode(const platform::JsonValue& json, const std::string& path);
};

}  // namespace quorva
