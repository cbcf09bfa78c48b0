#pragma once

#include "platform/core/Url.h"

#include <optional>
#include <string>

namespace quorva {

// Keeps the preview identifier of unpublished adverts and promotions.
class AdvertsPreviewIdRepositoryProtocol {
public:
    virtual ~AdvertsPreviewIdRepositoryProtocol() = default;
    // Acts only on an app-scheme "launcher" link with an item "preview", whose value replaces
    // the identifier kept so far.
    virtual void setPreviewId(const std::optional<platform::Url>& url) = 0;
    // None until a launcher link set it; never cleared.
    virtual std::optional<std::string> previewId() const = 0;
};

}  // namespace quorva
