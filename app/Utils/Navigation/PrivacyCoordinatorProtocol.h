#pragma once

namespace quorva {

// The pages of the consent screens.
enum class PrivacyDestination { privateLifeCharter = 0, partners = 1, manageCookies = 2 };

// Moves between the consent screens and leaves them: the consent pop-in's own coordinator
// while the pop-in shows, the app coordinator for the screens the menu opens.
class PrivacyCoordinatorProtocol {
public:
    virtual ~PrivacyCoordinatorProtocol() = default;
    virtual void navigate(PrivacyDestination destination) = 0;
    virtual void dismiss() = 0;
};

}  // namespace quorva
