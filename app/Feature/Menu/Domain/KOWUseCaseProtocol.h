#pragma once

#include "platform/core/Url.h"

#include <optional>

namespace quorva {

// The winnings-transfer page address, kept between launches.
class KOWUseCaseProtocol {
public:
    virtual ~KOWUseCaseProtocol() = default;
    virtual std::optional<platform::Url> kowUrl() const = 0;
    // None removes it.
    virtual void setKowUrl(const std::optional<platform::Url>& url) = 0;
};

}  // namespace quorva
