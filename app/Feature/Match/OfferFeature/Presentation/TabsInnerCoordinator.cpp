/*
 * Collects an event screen's pages and their titles in two parallel lists, then hands both over in
 * one go. Tabs appear in the order they were appended, so a subclass's own first tab has to be
 * added before addForumAndWidgetTabs, and showTabs comes last. Page creation goes through virtual
 * methods, which lets a subclass replace a page without touching the order.
 */
#include "app/Feature/Match/OfferFeature/Presentation/TabsInnerCoordinator.h"

#include "app/Feature/Match/ForumFeature/Presentation/ForumCoordinator.h"
#include "app/Feature/Match/ForumFeature/Presentation/ForumTabViewController.h"
#include "app/Feature/StatsWidget/Presentation/BaseMatchStatsTabsViewController.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetPageBuilder.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetTabTitle.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

TabsInnerCoordinator::TabsInnerCoordinator(std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase,
                                           std::weak_ptr<platform::ui::ViewController> screen,
                                           std::shared_ptr<platform::DispatchQueueProtocol> mainQueue)
    : m_configurationUseCase(std::move(configurationUseCase)),
      m_screen(std::move(screen)),
      m_mainQueue(std::move(mainQueue)) {}

// With no configuration use case the forum counts as switched off.
bool TabsInnerCoordinator::isForumTabEnabled() const {
    return m_configurationUseCase && m_configurationUseCase->isForumMatchTabEnabled();
}

std::shared_ptr<platform::ui::ViewController> TabsInnerCoordinator::makeForumPage(std::int64_t eventId,
                                                                                   ForumSourcePageType sourcePageType) {
    auto presenter = ServiceLocator::resolve<ForumTabPresenter>();
    auto coordinator = std::make_shared<ForumCoordinator>(m_screen, m_mainQueue);
    if (presenter) presenter->setCoordinator(coordinator);
    // Kept as a member so the coordinator outlives this call. A second forum page would replace
    // it.
    m_forumCoordinator = std::move(coordinator);
    return std::make_shared<ForumTabViewController>(eventId, sourcePageType, std::move(presenter), m_mainQueue);
}

std::shared_ptr<platform::ui::ViewController> TabsInnerCoordinator::makeStatsPage(const WidgetParams& widget) {
    return StatsWidgetPageBuilder::make(widget);
}

void TabsInnerCoordinator::addForumAndWidgetTabs(std::int64_t eventId, const std::vector<WidgetParams>& widgets,
                                                 ForumSourcePageType sourcePageType) {
    if (isForumTabEnabled()) {
        // With the forum on and three widgets this adds four tabs, the forum first. Nothing clears
        // the lists, so calling it twice adds them twice.
        appendTab(makeForumPage(eventId, sourcePageType),
                  {R::string::match::tabForum(), ResourceLookup::image(R::image::matchForum(), QSize(20, 20)),
                   "vod.evidavozide.match.tab.forum"});
    }
    for (const auto& widget : widgets) appendTab(makeStatsPage(widget), statsWidgetTabTitle(widget));
}

void TabsInnerCoordinator::appendTab(std::shared_ptr<platform::ui::ViewController> page, TabUIModel title) {
    // A missing page drops its title as well, which keeps both lists the same length and each
    // title at its page's index.
    if (!page) return;
    m_viewControllers.push_back(std::move(page));
    m_tabTitles.push_back(std::move(title));
}

void TabsInnerCoordinator::showTabs(BaseMatchStatsTabsViewController& screen, std::optional<std::int64_t> selectedIndex,
                                    bool showsRowForOnePage) const {
    screen.setPages(m_viewControllers, m_tabTitles, selectedIndex, showsRowForOnePage);
}

}  // namespace quorva
