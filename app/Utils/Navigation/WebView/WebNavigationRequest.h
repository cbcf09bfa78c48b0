#pragma once

#include "platform/core/Url.h"

namespace quorva {

// A navigation that a web screen's page starts, as the screen's rules see it.
struct WebNavigationRequest {
    platform::Url url;
    bool isMainFrame = true;
    // A main-frame link the person clicked or keyed on the page; each gesture counts for one
    // navigation at most. Navigations of scripts, timers and subframes never follow one.
    bool followsUserGesture = false;
};

}  // namespace quorva
