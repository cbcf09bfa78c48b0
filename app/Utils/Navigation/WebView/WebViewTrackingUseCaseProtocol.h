#pragma once

#include <string>

namespace quorva {

class WebViewTrackingUseCaseProtocol {
public:
    virtual ~WebViewTrackingUseCaseProtocol() = default;
    // The script that writes the tracking identifiers and the consent into the page's local storage.
    virtual std::string localStorageScripts() const = 0;
};

}  // namespace quorva
