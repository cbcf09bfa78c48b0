/*
 * Assembles the forum tab's screen for one event and returns it as a plain view controller,
 * handing it the presenter and the main queue.
 */
#include "app/Feature/Match/ForumFeature/Presentation/ForumTabBuilder.h"

#include "app/Feature/Match/ForumFeature/Presentation/ForumProfileViewController.h"
#include "app/Feature/Match/ForumFeature/Presentation/ForumTabViewController.h"
#include "app/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

std::shared_ptr<platform::ui::ViewController> ForumTabBuilder::make(
    std::int64_t eventId, ForumSourcePageType sourcePageType, std::weak_ptr<platform::ui::ViewController> presenting,
    std::shared_ptr<platform::DispatchQueueProtocol> mainQueue) {
    auto presenter = ServiceLocator::resolve<ForumTabPresenter>();
    if (presenter) {
        // Captures the presenting screen weakly, so the closure doesn't keep it alive, and copies
        // the queue, because the parameter itself is moved away further down.
        presenter->setOpenProfile([presenting, mainQueue](std::int64_t userId) {
            auto from = presenting.lock();
            if (!from) return;
            auto profile = std::make_shared<ForumProfileViewController>(
                userId, ServiceLocator::resolve<ForumProfileUseCase>(), mainQueue);
            from->present(std::make_shared<ZNTNavigationController>(profile), true);
        });
    }
    // The screen is created even when no presenter was resolved, in which case it receives a null
    // one.
    return std::make_shared<ForumTabViewController>(eventId, sourcePageType, std::move(presenter), std::move(mainQueue));
}

}  // namespace quorva
