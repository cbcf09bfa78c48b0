#pragma once

#include "app/Feature/SplashScreen/Domain/FetchPromoPageUseCaseProtocol.h"
#include "app/Feature/SplashScreen/Domain/WidgetReloadUseCaseProtocol.h"
#include "app/Feature/Widget/Domain/WidgetTrackingUseCaseProtocol.h"

namespace quorva {

// The start-up chain's collaborators whose subsystems are not built yet: they do nothing.
// The composition root replaces each one as its subsystem lands.
class QuietStartupServices final : public FetchPromoPageUseCaseProtocol,
                                   public WidgetReloadUseCaseProtocol,
                                   public WidgetTrackingUseCaseProtocol {
public:
    void scheduleFetch() override {}
    void startObservingChanges() override {}
    void trackWidgetUnInstallations() override {}
    void handleWidgetUrl(const platform::Url&) override {}
};

}  // namespace quorva
