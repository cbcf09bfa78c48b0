#pragma once

#include "app/Feature/StatsWidget/Presentation/BaseMatchStatsTabsViewController.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetTabsPresenter.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetTabsViewProtocol.h"
#include "app/Utils/Views/CloseBar/CloseBar.h"

#include <QtCore/QPointer>

#include <cstdint>
#include <memory>
#include <vector>

namespace quorva {

// The statistics tabs of one event, presented over the pool game or the bet-slip area: one tab
// per widget under the match header, and the close bar at the bottom.
class StatsWidgetTabsViewController : public BaseMatchStatsTabsViewController, public StatsWidgetTabsViewProtocol {
    Q_OBJECT
public:
    StatsWidgetTabsViewController(std::shared_ptr<StatsWidgetTabsPresenter> presenter, std::int64_t eventId,
                                  std::vector<WidgetParams> widgets);
    ~StatsWidgetTabsViewController() override;

    std::int64_t eventId() const { return m_eventId; }
    CloseBar* closeButton() const { return m_closeButton; }

    // StatsWidgetTabsViewProtocol
    void setNavigationHeader(const std::string& event, const std::string& competition, const std::string& flag) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void onTouchUpInsideClose();

    std::shared_ptr<StatsWidgetTabsPresenter> m_presenter;
    const std::int64_t m_eventId;
    const std::vector<WidgetParams> m_widgets;
    QPointer<CloseBar> m_closeButton;
};

}  // namespace quorva
