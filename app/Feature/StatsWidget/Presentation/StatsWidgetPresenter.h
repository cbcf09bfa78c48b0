/*
 * Declares the presenter of one statistics page, built on the shared widget page presenter. The
 * page passes in its state, type and labels with each call, so none of them are stored here. What
 * the presenter does keep are the configuration, the tracking repository and an optional
 * reachability check.
 */
#pragma once

#include "app/Feature/StatsWidget/Domain/StatsWidgetTrackingRepositoryProtocol.h"
#include "app/Feature/StatsWidget/Presentation/WidgetPagePresenter.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <functional>
#include <memory>

namespace quorva {

// One statistics page: whether to load it, its loader, its error and unavailable views.
class StatsWidgetPresenter final : public WidgetPagePresenter {
public:
    StatsWidgetPresenter(std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase,
                         std::shared_ptr<StatsWidgetTrackingRepositoryProtocol> trackingRepository,
                         std::shared_ptr<platform::DispatchQueueProtocol> mainQueue,
                         std::function<bool()> isReachable = {});

    // Without a check function the network counts as reachable, which is why the constructor's
    // default is an empty function. The handlers declared below do not ask this themselves.
    bool isNetworkReachable() const override { return !m_isReachable || m_isReachable(); }

    void onViewWillAppear(StatsWidgetViewState viewState, WidgetType widgetType,
                          const WidgetTrackingInfo& trackingInfo) override;
    void onNetworkUnavailable(WidgetType widgetType, const WidgetTrackingInfo& trackingInfo) override;
    void onRetry(const WidgetTrackingInfo& trackingInfo) override;
    void onTemplateUnavailable(WidgetType widgetType, const std::string& reason) override;

private:
    static std::string unavailableMessage(WidgetType type);

    std::shared_ptr<ConfigurationUseCaseProtocol> m_configurationUseCase;
    std::shared_ptr<StatsWidgetTrackingRepositoryProtocol> m_trackingRepository;
    std::function<bool()> m_isReachable;
};

}  // namespace quorva
