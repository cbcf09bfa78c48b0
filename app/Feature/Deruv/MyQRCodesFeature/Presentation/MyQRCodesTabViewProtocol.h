#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesUIModels.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorva {

// What the code list presenter tells the code list screen.
class MyQRCodesTabViewProtocol {
public:
    virtual ~MyQRCodesTabViewProtocol() = default;
    // The reminder switch above the list.
    virtual void setAlertSwitchOn(bool isOn, bool animated) = 0;
    virtual void display(const std::vector<MyQRCodesSection>& sections) = 0;
    // Hides the list (keeping its sections) and shows the empty view.
    virtual void showEmptyState() = 0;
    // Hands the ticket picture and the message on; the view answers with didShare once done.
    virtual void share(const std::vector<std::uint8_t>& imageData, const std::string& message) = 0;
    // A short message over the screen that goes by itself.
    virtual void showSnackbar(const std::string& message) = 0;
    virtual void showNoNetworkAlert() = 0;
    virtual void showNotificationsDisabledPopup() = 0;
};

}  // namespace quorva
