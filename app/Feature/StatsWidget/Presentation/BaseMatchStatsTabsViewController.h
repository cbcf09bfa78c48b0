#pragma once

#include "app/Feature/StatsWidget/Domain/StatsWidgetDomainModels.h"
#include "app/Utils/PageViewController/TabUIModel.h"
#include "app/Utils/PageViewController/ZNTTabPager.h"

#include "platform/ui/ViewController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

class TabsSegmentedControl;

// The tab screen of the match, live-details and statistics screens: a tab row over the paged
// area and the event header as navigation title. Its pages come from its inner coordinator.
class BaseMatchStatsTabsViewController : public platform::ui::ViewController, public ZNTTabPager {
    Q_OBJECT
public:
    using StatsPageFactory = std::function<std::shared_ptr<platform::ui::ViewController>(const WidgetParams& widget)>;

    struct Tab {
        PageController page;
        TabUIModel title;
    };

    // `identifier` names the root; its tab row and pages get ".tabs" and ".pages" after it.
    explicit BaseMatchStatsTabsViewController(std::string identifier);
    ~BaseMatchStatsTabsViewController() override;

    void setStatsPageFactory(StatsPageFactory factory) { m_statsPageFactory = std::move(factory); }

    int selectedPageIndex() const;
    QWidget* tabRow() const;
    void hideTabRow();
    // The pages and their tab row, the tab at `selectedIndex` (the first when out of range)
    // shown. Once set, the pages stay. A single page shows its tab row only when asked.
    void setPages(std::vector<PageController> pages, std::vector<TabUIModel> titles,
                  std::optional<std::int64_t> selectedIndex, bool showsRowForOnePage);

    // ZNTTabPager
    TabsSegmentedControl* segmentedControl() const override { return m_segmentedControl; }
    ZNTPageViewController& pageViewController() const override { return *m_pageViewController; }
    const std::vector<PageController>& pages() const override { return m_pages; }

protected:
    void viewDidLoad() override;
    void didMove(platform::ui::ViewController* parent) override;

    // The event's name over its competition's flag and name, as the navigation title.
    void showNavigationHeader(const std::string& event, const std::string& competition, const std::string& flag);
    // One statistics tab per widget.
    void appendStatsTabs(std::vector<Tab>& tabs, const std::vector<WidgetParams>& widgets) const;
    void setTabs(std::vector<Tab> tabs, std::optional<std::int64_t> selectedIndex, bool showsRowForOnePage);

private:
    const std::string m_identifier;
    StatsPageFactory m_statsPageFactory;
    std::vector<PageController> m_pages;
    TabsSegmentedControl* m_segmentedControl = nullptr;
    std::shared_ptr<ZNTPageViewController> m_pageViewController;
};

}  // namespace quorva
