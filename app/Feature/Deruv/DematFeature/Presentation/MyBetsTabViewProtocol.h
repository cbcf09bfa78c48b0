#pragma once

#include "app/Feature/Deruv/DematFeature/Presentation/MyBetsRowElement.h"
#include "app/Utils/ChipFilter/ChipFilterUIModel.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// What the my-bets presenter tells the my-bets screen.
class MyBetsTabViewProtocol {
public:
    // One button of a pop-in; the action runs once the pop-in is gone.
    struct AlertButton {
        std::string title;
        std::function<void()> action;
    };

    virtual ~MyBetsTabViewProtocol() = default;
    virtual void showSections(const std::vector<MyBetsSection>& sections) = 0;
    // Hides the list (keeping its sections) and shows the empty view with `text`.
    virtual void showEmptyView(const std::string& text, bool isChipFilterVisible) = 0;
    // Absent or empty takes the chip bar away.
    virtual void updateChipFilters(const std::optional<std::vector<ChipFilterUIModel>>& chipFilters) = 0;
    virtual void showLiveNotificationsBannerInTableHeader() = 0;
    virtual void showLiveNotificationsBannerInContainer() = 0;
    virtual void hideLiveNotificationsBanner() = 0;
    virtual bool isLiveNotificationsSwitchOn() const = 0;
    virtual void setLiveNotificationsSwitchOn(bool isOn, bool animated) = 0;
    virtual void showLoadingAlert() = 0;
    // Dismisses the loading pop-in and then runs `completion`; false (and no call) without one.
    virtual bool dismissLoadingAlert(std::function<void()> completion) = 0;
    virtual void showErrorAlert(const std::string& title, const std::string& message, AlertButton primary,
                                std::optional<AlertButton> secondary) = 0;
    // A short message over the screen that goes by itself.
    virtual void showSnackbar(const std::string& message) = 0;
};

}  // namespace quorva
