#pragma once

#include "app/Feature/Scan/Presentation/ScanPopinUIModel.h"

#include <functional>
#include <string>

namespace quorva {

// The scanner screen as its presenter drives it; every call on the main thread.
class ScanViewProtocol {
public:
    virtual ~ScanViewProtocol() = default;
    // Each only when the frame source is not already in that state.
    virtual void startCaptureSession() = 0;
    virtual void stopCaptureSession() = 0;
    virtual void showLoading() = 0;
    // The completion runs once the loading pop-in is gone; never when none was shown.
    virtual void hideLoading(std::function<void()> completion) = 0;
    virtual void showPopin(const ScanPopinUIModel& model) = 0;
    virtual void hidePopin(bool animated) = 0;
    virtual void showErrorAlert(const std::string& title, const std::string& message, const std::string& primaryTitle,
                                std::function<void()> primaryAction) = 0;
};

}  // namespace quorva
