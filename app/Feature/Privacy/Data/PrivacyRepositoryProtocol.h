#pragma once

#include <optional>
#include <string>

namespace quorva {

// The one fact about the consent that the app keeps itself: the consent version in force
// when the player last answered.
class PrivacyRepositoryProtocol {
public:
    virtual ~PrivacyRepositoryProtocol() = default;
    virtual std::optional<std::string> consentVersion() const = 0;
    virtual void setConsentVersion(const std::string& version) = 0;
};

}  // namespace quorva
