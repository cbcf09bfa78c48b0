#pragma once

#include "app/Feature/Match/ForumFeature/Domain/ForumTabUseCase.h"
#include "app/Feature/Match/ForumFeature/Presentation/ForumCoordinatorProtocol.h"
#include "app/Feature/StatsWidget/Domain/StatsWidgetDomainModels.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "app/Utils/PageViewController/TabUIModel.h"

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/ui/ViewController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quorva {

class BaseMatchStatsTabsViewController;

// Builds the pages and tab titles of an event's tab screen: the forum tab when it is switched
// on, then one statistics tab per widget. The match and live-details screens put their own
// first tab before these.
class TabsInnerCoordinator {
public:
    // `screen`: the tab screen, held weakly; the forum's profiles go on its navigation controller.
    TabsInnerCoordinator(std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase,
                         std::weak_ptr<platform::ui::ViewController> screen,
                         std::shared_ptr<platform::DispatchQueueProtocol> mainQueue);
    virtual ~TabsInnerCoordinator() = default;

    void addForumAndWidgetTabs(std::int64_t eventId, const std::vector<WidgetParams>& widgets,
                               ForumSourcePageType sourcePageType);
    void appendTab(std::shared_ptr<platform::ui::ViewController> page, TabUIModel title);
    // Hands the pages and titles built so far to `screen`, the tab at `selectedIndex` (the first
    // when out of range) shown without animation.
    void showTabs(BaseMatchStatsTabsViewController& screen, std::optional<std::int64_t> selectedIndex,
                  bool showsRowForOnePage) const;

    const std::vector<std::shared_ptr<platform::ui::ViewController>>& viewControllers() const { return m_viewControllers; }
    const std::vector<TabUIModel>& tabTitles() const { return m_tabTitles; }
    const std::shared_ptr<ForumCoordinatorProtocol>& forumCoordinator() const { return m_forumCoordinator; }

protected:
    const std::weak_ptr<platform::ui::ViewController>& screen() const { return m_screen; }
    const std::shared_ptr<platform::DispatchQueueProtocol>& mainQueue() const { return m_mainQueue; }
    virtual bool isForumTabEnabled() const;
    // The forum page of the event with its presenter from the locator (none when not registered),
    // whose profiles the forum coordinator opens.
    virtual std::shared_ptr<platform::ui::ViewController> makeForumPage(std::int64_t eventId,
                                                                        ForumSourcePageType sourcePageType);
    // A statistics page with a new presenter from the locator.
    virtual std::shared_ptr<platform::ui::ViewController> makeStatsPage(const WidgetParams& widget);
    void setForumCoordinator(std::shared_ptr<ForumCoordinatorProtocol> coordinator) {
        m_forumCoordinator = std::move(coordinator);
    }

private:
    std::vector<std::shared_ptr<platform::ui::ViewController>> m_viewControllers;
    std::vector<TabUIModel> m_tabTitles;
    std::shared_ptr<ConfigurationUseCaseProtocol> m_configurationUseCase;
    std::shared_ptr<ForumCoordinatorProtocol> m_forumCoordinator;
    std::weak_ptr<platform::ui::ViewController> m_screen;
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
};

}  // namespace quorva
