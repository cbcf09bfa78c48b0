#pragma once

#include "platform/ui/AlertController.h"
#include "platform/ui/ViewController.h"

#include <cstddef>
#include <optional>
#include <string>

namespace platform::ui {

// Our stand-in of the system's in-app review request. Each request is counted (the system
// decides alone whether to prompt, and tells the app nothing), and the prompt is a small
// dialog over the screen that asked, in the system's own words, closed by its one button.
class StoreReview {
public:
    static constexpr const char* kCloseIdentifier = "storeReview.close";

    StoreReview() = delete;

    static void requestReview(ViewController& from, const std::string& appName,
                              std::optional<AlertAppearance> appearance = std::nullopt);
    // The requests made since the process started.
    static std::size_t requestCount();
};

}  // namespace platform::ui
