#pragma once

#include "app/Feature/SplashScreen/Domain/AdvertsUseCaseProtocol.h"
#include "app/Feature/SplashScreen/Domain/FetchPromoPageUseCaseProtocol.h"
#include "app/Feature/SplashScreen/Domain/WidgetReloadUseCaseProtocol.h"
#include "app/Feature/Widget/Domain/WidgetTrackingUseCaseProtocol.h"

namespace quorva {

// The start-up chain's collaborators whose subsystems are not built yet: the adverts download
// answers at once with nothing, and the rest
// do nothing. The composition root replaces each one as its subsystem lands.
class QuietStartupServices final : public AdvertsUseCaseProtocol,
                                   public FetchPromoPageUseCaseProtocol,
                                   public WidgetReloadUseCaseProtocol,
                                   public WidgetTrackingUseCaseProtocol {
public:
    std::shared_ptr<Cancellable> fetchAdverts(const std::string&, std::function<void()> completion) override {
        completion();
        return nullptr;
    }
    void scheduleFetch() override {}
    void startObservingChanges() override {}
    void trackWidgetUnInstallations() override {}
    void handleWidgetUrl(const platform::Url&) override {}
};

}  // namespace quorva
