#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesDetailUseCaseProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesTrackingUseCaseProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesUseCaseProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/QRCodeStatus.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesDetailsViewProtocol.h"
#include "app/Utils/Brightness/BrightnessSystemServiceProtocol.h"
#include "platform/concurrency/DispatchQueueProtocol.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The full-screen pager of the valid codes: one page per slip, missing images asked for again,
// failed ones retried, and each page shown with its image kept in my bets and tracked.
class MyQRCodesDetailsPresenter : public std::enable_shared_from_this<MyQRCodesDetailsPresenter> {
public:
    struct Dependencies {
        std::shared_ptr<MyQRCodesUseCaseProtocol> myQRCodesUseCase;
        std::shared_ptr<MyQRCodesDetailUseCaseProtocol> myQRCodesDetailUseCase;
        std::shared_ptr<MyQRCodesTrackingUseCaseProtocol> trackingUseCase;
        std::shared_ptr<BrightnessSystemServiceProtocol> brightnessSystemService;
        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
        // The remote configuration's responsible-gambling line, if it has one.
        std::function<std::optional<std::string>()> responsibleGamblingMessage;
    };
    struct Routes {
        std::function<void()> goToPointsOfSaleMap;
    };

    static constexpr const char* kDefaultResponsibleGambling = "Parier, ce n\u2019est pas avant 18 ans.";

    explicit MyQRCodesDetailsPresenter(Dependencies dependencies);

    void attachView(MyQRCodesDetailsViewProtocol* view) { m_view = view; }
    void detachView() { m_view = nullptr; }
    void setRoutes(Routes routes) { m_routes = std::move(routes); }

    void viewDidLoad();
    void didShowBetSlip(const std::string& id, std::optional<MyQRCodesDetailPageSource> source);
    void retry(const std::vector<std::string>& betSlipIds);
    void showPointOfSale();
    BrightnessSystemServiceProtocol* brightnessSystemService() const { return m_dependencies.brightnessSystemService.get(); }

    // The page of a slip; none for a kind the pager does not show.
    static MyQRCodesDetailUIModel makePage(const BaseBetSlipDomainModel& slip, std::optional<QRCodeStatus> status);

private:
    MyQRCodesRepositoryProtocol::Progress progressToView();

    Dependencies m_dependencies;
    MyQRCodesDetailsViewProtocol* m_view = nullptr;
    Routes m_routes;
};

}  // namespace quorva
