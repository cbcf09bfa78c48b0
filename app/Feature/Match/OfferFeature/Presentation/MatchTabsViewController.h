#pragma once

#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsPresenter.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsViewProtocol.h"
#include "app/Utils/PageViewController/ZNTTabPager.h"

#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>
#include <QtWidgets/QToolButton>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quorva {

class MatchViewController;
class TabsSegmentedControl;

// The match screen of one event: its header and favourite star in the navigation bar, a tab
// row over the pages (hidden while there is one page): the markets tab first, then the forum
// and the statistics pages.
class MatchTabsViewController : public platform::ui::ViewController,
                                public MatchTabsViewProtocol,
                                public ZNTTabPager {
    Q_OBJECT
public:
    // Builds the markets page for the event and the market to bring forward.
    using MarketsPageFactory =
        std::function<std::shared_ptr<MatchViewController>(std::int64_t eventId, std::optional<std::int64_t> marketId)>;

    // Builds a statistics page, or the forum page of the event.
    using StatsPageFactory = std::function<std::shared_ptr<platform::ui::ViewController>(const WidgetParams& widget)>;
    using ForumPageFactory = std::function<std::shared_ptr<platform::ui::ViewController>(std::int64_t eventId)>;

    MatchTabsViewController(std::int64_t eventId, std::optional<std::int64_t> selectedMarketId,
                            std::optional<std::int64_t> selectedTabIndex);
    ~MatchTabsViewController() override;

    void setPresenter(std::shared_ptr<MatchTabsPresenter> presenter) { m_presenter = std::move(presenter); }
    const std::shared_ptr<MatchTabsPresenter>& presenter() const { return m_presenter; }
    void setMarketsPageFactory(MarketsPageFactory factory) { m_marketsPageFactory = std::move(factory); }
    void setStatsPageFactory(StatsPageFactory factory) { m_statsPageFactory = std::move(factory); }
    void setForumPageFactory(ForumPageFactory factory) { m_forumPageFactory = std::move(factory); }

    std::int64_t eventId() const { return m_eventId; }
    bool isFavorite() const { return m_isFavorite; }
    const std::vector<PageController>& pages() const override { return m_pages; }
    int selectedPageIndex() const;
    QWidget* tabRow() const;
    QToolButton* favoriteButton() const { return m_favoriteButton; }

    // MatchTabsViewProtocol
    void setNavigationHeader(const MatchHeaderUIModel& header) override;
    void setFavoriteState(bool isFavorite) override;
    void setEventInformationsModel(const EventInformationsModel& event) override { m_eventInformationsModel = event; }
    void setupTabs(std::int64_t eventId, std::optional<std::int64_t> selectedMarketId,
                   const std::vector<WidgetParams>& widgets, bool hasForumTab, int selectedTabIndex) override;

    // ZNTTabPager
    TabsSegmentedControl* segmentedControl() const override { return m_segmentedControl; }
    ZNTPageViewController& pageViewController() const override { return *m_pageViewController; }

protected:
    void viewDidLoad() override;
    void didMove(platform::ui::ViewController* parent) override;

private:
    void onTouchUpInsideFavoriteEvents();
    void applyBackground();

    std::shared_ptr<MatchTabsPresenter> m_presenter;
    MarketsPageFactory m_marketsPageFactory;
    StatsPageFactory m_statsPageFactory;
    ForumPageFactory m_forumPageFactory;
    const std::int64_t m_eventId;
    const std::optional<std::int64_t> m_selectedMarketId;
    const std::optional<std::int64_t> m_selectedTabIndex;
    std::optional<EventInformationsModel> m_eventInformationsModel;
    bool m_isFavorite = false;
    std::vector<PageController> m_pages;
    TabsSegmentedControl* m_segmentedControl = nullptr;
    std::shared_ptr<ZNTPageViewController> m_pageViewController;
    QPointer<QToolButton> m_favoriteButton;
};

}  // namespace quorva
