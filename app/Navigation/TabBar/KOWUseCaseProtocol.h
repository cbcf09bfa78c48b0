#pragma once

#include "platform/core/Url.h"

#include <optional>

namespace quorva {

// The winnings-transfer page address kept for the menu and the coordinator.
class KOWUseCaseProtocol {
public:
    virtual ~KOWUseCaseProtocol() = default;
    virtual std::optional<platform::Url> kowUrl() const = 0;
    // None removes it.
    virtual void setKowUrl(std::optional<platform::Url> url) = 0;
};

}  // namespace quorva
