#pragma once

#include "app/Feature/Live/Details/Domain/DetailsLiveTrackingUseCase.h"
#include "app/Feature/Live/Details/Domain/LiveTrackingUseCase.h"
#include "app/Feature/Live/Details/Presentation/LiveTrackingPresenterProtocol.h"
#include "app/Feature/StatsWidget/Presentation/WidgetPagePresenter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// The live-tracking page of a stored bet's match: the statistics page's states with the live
// template, its values fixed at the first load.
class LiveTrackingPresenter final : public WidgetPagePresenter, public LiveTrackingPresenterProtocol {
public:
    LiveTrackingPresenter(std::shared_ptr<LiveTrackingUseCaseProtocol> liveTrackingUseCase,
                          std::shared_ptr<DetailsLiveTrackingUseCaseProtocol> detailsLiveTrackingUseCase,
                          std::shared_ptr<platform::DispatchQueueProtocol> mainQueue);

    void onViewWillAppear(std::int64_t eventId, StatsWidgetViewState viewState) override;
    // The live page names its event itself (above); a widget page's appearance has no event.
    void onViewWillAppear(StatsWidgetViewState, WidgetType, const WidgetTrackingInfo&) override {}
    void onNetworkUnavailable(WidgetType widgetType, const WidgetTrackingInfo& trackingInfo) override;
    void onRetry(const WidgetTrackingInfo& trackingInfo) override;
    void onTemplateUnavailable(WidgetType widgetType, const std::string& reason) override;
    // The live template with the values of the first load, whatever widget the page names.
    std::optional<WidgetTemplate::Page> templatePage(const WidgetParams& params, std::string* refused) const override;

    const std::optional<LiveWidgetParams>& widgetParams() const { return m_params; }
    // The live template's checked values, or none with the reason.
    static std::optional<WidgetTemplate::Values> values(const LiveWidgetParams& params, std::string* refused);

private:
    std::shared_ptr<LiveTrackingUseCaseProtocol> m_liveTrackingUseCase;
    std::shared_ptr<DetailsLiveTrackingUseCaseProtocol> m_detailsLiveTrackingUseCase;
    std::optional<LiveWidgetParams> m_params;
};

}  // namespace quorva
