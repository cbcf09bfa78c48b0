#pragma once

#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>

namespace quorva {

// For `LockedPush::push`: true while the pushed screen is coming into view (its push animating).
inline std::function<bool()> whileAppearing(const std::shared_ptr<platform::ui::ViewController>& screen) {
    return [weak = std::weak_ptr<platform::ui::ViewController>(screen)] {
        const auto shown = weak.lock();
        return shown && shown->appearanceState() == platform::ui::AppearanceState::appearing;
    };
}

}  // namespace quorva
