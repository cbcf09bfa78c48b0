#pragma once

#include "app/Feature/Match/ForumFeature/Domain/ForumTabUseCase.h"

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/ui/ViewController.h"

#include <cstdint>
#include <memory>

namespace quorva {

// The forum tab of an event, whose member taps open the profile over `presenting`.
struct ForumTabBuilder {
    static std::shared_ptr<platform::ui::ViewController> make(std::int64_t eventId, ForumSourcePageType sourcePageType,
                                                              std::weak_ptr<platform::ui::ViewController> presenting,
                                                              std::shared_ptr<platform::DispatchQueueProtocol> mainQueue);
};

}  // namespace quorva
