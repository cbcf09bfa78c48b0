#pragma once

#include "app/Feature/Privacy/Domain/PrivacyUseCaseProtocol.h"
#include "app/Feature/Privacy/Presentation/ManageCookiesPresenterProtocol.h"
#include "app/Feature/Tracking/Service/TagCommanderServiceProtocol.h"

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// The cookie settings: three switches over three consent categories, accept all, reject all,
// validate, the privacy links and the player's two identifiers.
class ManageCookiesPresenter final : public ManageCookiesPresenterProtocol,
                                     public std::enable_shared_from_this<ManageCookiesPresenter> {
public:
    struct Dependencies {
        std::shared_ptr<PrivacyUseCaseProtocol> privacyUseCase;
        std::shared_ptr<TagCommanderServiceProtocol> tagCommanderService;
        // The push-messaging installation's identifier, if it has one.
        std::function<std::optional<std::string>()> batchInstallationId;
        // How long the switches show their new position before the screen goes.
        double goBackDelayInSeconds = 0;
        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
    };

    explicit ManageCookiesPresenter(Dependencies dependencies);

    void attachView(ManageCookiesViewProtocol* view) override { m_view = view; }
    void detachView() override { m_view = nullptr; }
    void viewDidLoad() override;
    void viewWillAppear() override;
    void validate(bool isTrackingOn, bool isOptimizeAdsOn, bool isPushOn) override;
    void setAllConsents(bool accepted) override;
    void didTapLink(const platform::Url& url) override;
    void setCoordinator(std::weak_ptr<PrivacyCoordinatorProtocol> coordinator) override {
        m_coordinator = std::move(coordinator);
    }

    ManageCookiesViewProtocol* view() const { return m_view; }
    double goBackDelayInSeconds() const { return m_dependencies.goBackDelayInSeconds; }

private:
    Dependencies m_dependencies;
    ManageCookiesViewProtocol* m_view = nullptr;
    std::weak_ptr<PrivacyCoordinatorProtocol> m_coordinator;
};

}  // namespace quorva
