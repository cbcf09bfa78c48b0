#pragma once

namespace quorva {

enum class PrivacyPage { charter = 0, partners = 1, cookies = 2 };

// Serves the privacy pages and closes the consent flow; the consent pop-in's own
// coordinator and the app coordinator both answer it.
class PrivacyCoordinatorProtocol {
public:
    virtual ~PrivacyCoordinatorProtocol() = default;
    virtual void showPrivacyPage(PrivacyPage page) = 0;
    virtual void finishConsent() = 0;
};

}  // namespace quorva
