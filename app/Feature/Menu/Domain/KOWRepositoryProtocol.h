#pragma once

#include "platform/core/Url.h"

#include <optional>

namespace quorva {

// Where the winnings-transfer page address is kept between launches.
class KOWRepositoryProtocol {
public:
    virtual ~KOWRepositoryProtocol() = default;
    virtual std::optional<platform::Url> kowUrl() const = 0;
    // None removes it.
    virtual void setKowUrl(const std::optional<platform::Url>& url) = 0;
};

}  // namespace quorva
