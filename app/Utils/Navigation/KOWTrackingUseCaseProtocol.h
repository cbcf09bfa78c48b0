#pragma once

#include <string>

namespace quorva {

// Tracking of the winnings-transfer pop-ins.
class KOWTrackingUseCaseProtocol {
public:
    virtual ~KOWTrackingUseCaseProtocol() = default;
    // Page "importation_reussie" (the pop-in was asked for).
    virtual void trackImportSuccess() = 0;
    virtual void trackPopupClick(const std::string& buttonTitle) = 0;
    virtual void trackErrorPage(const std::string& errorText) = 0;
    virtual void trackErrorPopupClick(const std::string& errorText, const std::string& buttonTitle) = 0;
};

}  // namespace quorva
