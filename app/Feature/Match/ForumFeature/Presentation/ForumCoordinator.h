#pragma once

#include "app/Feature/Match/ForumFeature/Presentation/ForumCoordinatorProtocol.h"

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/ui/ViewController.h"

#include <cstdint>
#include <memory>

namespace quorva {

// Presents a forum member's profile in a navigation stack of its own, from the navigation
// controller of the screen that shows the forum. It keeps no screen it presents.
class ForumCoordinator final : public ForumCoordinatorProtocol {
public:
    // `screen`: the tab screen holding the forum, held weakly; its navigation controller presents.
    ForumCoordinator(std::weak_ptr<platform::ui::ViewController> screen,
                     std::shared_ptr<platform::DispatchQueueProtocol> mainQueue)
        : m_screen(std::move(screen)), m_mainQueue(std::move(mainQueue)) {}

    void goToForumProfile(std::int64_t userId) override;

private:
    std::weak_ptr<platform::ui::ViewController> m_screen;
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
};

}  // namespace quorva
