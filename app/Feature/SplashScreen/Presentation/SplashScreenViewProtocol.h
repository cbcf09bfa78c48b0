#pragma once

#include "app/Feature/SplashScreen/Presentation/SplashScreenPartnerUIModel.h"
#include "platform/core/Url.h"

#include <functional>
#include <string>
#include <vector>

namespace quorva {

// What the splash presenter can tell its screen.
class SplashScreenViewProtocol {
public:
    virtual ~SplashScreenViewProtocol() = default;
    // The progress ring, in percent from 0 to 100.
    virtual void setProgress(float percent) = 0;
    virtual void setAppVersionText(const std::string& text) = 0;
    // Loading view shown and error view hidden while true; the other way round otherwise.
    virtual void setLoading(bool isLoading) = 0;
    virtual void showPartners(const std::vector<SplashScreenPartnerUIModel>& partners) = 0;
    // Opens the address outside the app, then ends the process.
    virtual void openURL(const platform::Url& url) = 0;
    // The shared error alert with one button.
    virtual void showErrorAlert(const std::string& title, const std::string& message, const std::string& primaryTitle,
                                std::function<void()> primaryAction) = 0;
};

}  // namespace quorva
