#pragma once

#include "platform/core/Url.h"

#include <optional>
#include <string>

namespace quorva {

// Texts of the retry page shown when a page fails to load.
struct WebViewErrorInformation {
    std::string errorTitle;
    std::string errorMessage;
    bool operator==(const WebViewErrorInformation&) const = default;
};

// What the shared web-view screen opens.
struct WebViewUIModel {
    platform::Url url;
    std::optional<std::string> title;
    std::optional<WebViewErrorInformation> errorInformation;
};

}  // namespace quorva
