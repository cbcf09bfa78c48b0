/*
 * Holds the state behind the tab bar's pop-ins: the services it asks, the view it currently drives
 * and the coordinator it navigates with. A view is attached before events are sent and detached
 * when it leaves, and events that arrive in between are still tracked. The coordinator is held
 * weakly and locked at each use, so navigation is skipped once it is gone.
 */
#pragma once

#include "app/Feature/AppRating/Domain/AppRatingTrackingUseCaseProtocol.h"
#include "app/Feature/AppRating/Domain/AppRatingUseCaseProtocol.h"
#include "app/Utils/Email/EmailServiceProtocol.h"
#include "app/Utils/Navigation/KOWTrackingUseCaseProtocol.h"
#include "app/Feature/Menu/Domain/KOWUseCaseProtocol.h"
#include "app/Navigation/TabBar/ObsolescenceUseCaseProtocol.h"
#include "app/Navigation/TabBar/ZNTTabBarPresenterProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <memory>
#include <string>

namespace quorva {

// The tab bar's logic that is not layout: the app-rating proposal and its answers, the
// OS-obsolescence alert and the winnings-transfer link with its pop-ins.
class ZNTTabBarPresenter final : public ZNTTabBarPresenterProtocol,
                                 public std::enable_shared_from_this<ZNTTabBarPresenter> {
public:
    // The methods use these services without testing them for null, so each one must be set before
    // the presenter receives an event.
    struct Dependencies {
        std::shared_ptr<AppRatingUseCaseProtocol> appRatingUseCase;
        std::shared_ptr<AppRatingTrackingUseCaseProtocol> appRatingTrackingUseCase;
        std::shared_ptr<EmailServiceProtocol> emailService;
        std::shared_ptr<ObsolescenceUseCaseProtocol> obsolescenceUseCase;
        std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase;
        std::shared_ptr<KOWUseCaseProtocol> kowUseCase;
        std::shared_ptr<KOWTrackingUseCaseProtocol> kowTrackingUseCase;
    };

    // The presenter must be owned by a shared_ptr: the success pop-in's main action reaches it
    // through weak_from_this, which is empty otherwise and would make that button do nothing.
    explicit ZNTTabBarPresenter(Dependencies dependencies);

    void attachView(ZNTTabBarViewProtocol* view) override { m_view = view; }
    void detachView() override { m_view = nullptr; }
    void setCoordinator(std::weak_ptr<TabBarCoordinatorProtocol> coordinator) override {
        m_coordinator = std::move(coordinator);
    }

    void viewDidAppear() override;
    // Nothing is done before the area closes; the rating check waits for dematDidClose.
    void dematWillClose() override {}
    void dematDidClose() override;

    void didTapRatingYes() override;
    void didTapRatingNo() override;
    void didTapRatingLater() override;
    void didTapFeedbackCancel() override;
    void didSendFeedback(const std::string& text) override;

    void handleKowletLink(const std::string& url) override;
    void showKowletPopup();
    void showKowletErrorPopup();

private:
    void runRatingCheck();

    Dependencies m_dependencies;
    // A plain pointer, so the view has to call detachView before it is destroyed.
    ZNTTabBarViewProtocol* m_view = nullptr;
    std::weak_ptr<TabBarCoordinatorProtocol> m_coordinator;
};

}  // namespace quorva
