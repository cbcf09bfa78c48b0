#pragma once

#include "platform/core/Result.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorva {

// The newest promotion's identifier; absent when there is none ({} or "id": null).
struct LastPromoDataModel {
    std::optional<std::string> id;

    bool operator==(const LastPromoDataModel&) const = default;

    static constexpr std::size_t kMaxBodyBytes = 64 * 1024;

    static platform::Result<LastPromoDataModel, std::string> decode(std::string_view body);
};

}  // namespace quorva
