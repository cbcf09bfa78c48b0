#pragma once

#include "app/Feature/Live/Details/Presentation/LiveTrackingPresenterProtocol.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetViewController.h"

#include <cstdint>
#include <memory>

namespace quorva {

// The live-details screen's first tab: the stored bet's match followed live in a web view.
// Unlike a statistics page it lets go of its page each time it leaves the screen, and takes
// it up again when it comes back; its texts are the live details' own.
class LiveTrackingViewController final : public StatsWidgetViewController {
    Q_OBJECT
public:
    LiveTrackingViewController(std::int64_t eventId, std::shared_ptr<LiveTrackingPresenterProtocol> presenter);

    std::int64_t eventId() const { return m_eventId; }

protected:
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    std::string networkErrorTitle() const override;
    std::string networkErrorRetry() const override;

private:
    const std::int64_t m_eventId;
    std::shared_ptr<LiveTrackingPresenterProtocol> m_livePresenter;
};

}  // namespace quorva
