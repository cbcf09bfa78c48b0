#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BetSlipNotificationUseCaseProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesTrackingUseCaseProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesUseCaseProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesTabViewProtocol.h"
#include "platform/concurrency/DispatchQueueProtocol.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorva {

class OddsBettingBetSlipDomainModel;
class BoostedOddsBetSlipDomainModel;
class TombraSportsBetSlipDomainModel;

// The code list: one expandable section per valid slip, newest first, and what the player asks
// of a slip (restart, share, delete, open the code, show the grids), the reminder switch and the
// list's tracking. It keeps no list: every load reads the stored slips again.
class MyQRCodesPresenter : public std::enable_shared_from_this<MyQRCodesPresenter> {
public:
    // Where the list leads; set by the area that holds the list.
    struct Routes {
        std::function<void()> showMyCartPage;
        std::function<void(const std::string& betSlipId)> goToQRCodeDetails;
        std::function<void(const std::string& betSlipId)> goToMyTombraGrids;
        std::function<void()> goToHome;
    };

    struct Dependencies {
        std::shared_ptr<MyQRCodesUseCaseProtocol> myQRCodesUseCase;
        std::shared_ptr<BetSlipNotificationUseCaseProtocol> betSlipNotificationUseCase;
        std::shared_ptr<MyQRCodesTrackingUseCaseProtocol> trackingUseCase;
        // Where answers from other threads reach the view.
        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
        // Olson id of the zone dates are shown in; the system's when empty.
        std::string timeZoneId;
    };

    explicit MyQRCodesPresenter(Dependencies dependencies);

    void attachView(MyQRCodesTabViewProtocol* view) { m_view = view; }
    void detachView() { m_view = nullptr; }
    bool hasView() const { return m_view != nullptr; }
    void setRoutes(Routes routes) { m_routes = std::move(routes); }

    void viewWillAppear();
    std::vector<std::shared_ptr<BaseBetSlipDomainModel>> loadBetSlips();
    void updateNotificationsSwitch();
    void notificationsSwitchDidChange(bool isOn);
    void restartFromBetSlip(const std::string& id);
    void shareBetSlip(const std::string& id);
    // The picture and the message of a share are on the clipboard: the player is told so.
    void didShare();
    void deleteBetSlip(const std::string& id);
    void showQRCodeDetails(const std::string& betSlipId);
    void showGrids(const std::string& betSlipId, const std::string& deeplink);
    void startBetting();
    void trackMoreActionsShown();
    void trackMoreActionsCancelled();

    // Section builders, one per kind of slip.
    MyQRCodesSection makeSection(const OddsBettingBetSlipDomainModel& slip) const;
    MyQRCodesSection makeSection(const BoostedOddsBetSlipDomainModel& slip) const;
    MyQRCodesSection makeSection(const TombraSportsBetSlipDomainModel& slip) const;
    // The text shared with a slip's code: its stake and its validity.
    std::string shareText(const BaseBetSlipDomainModel& slip) const;

private:
    QRCodesNoticeUIModel notice(const BaseBetSlipDomainModel& slip) const;
    std::string dateText(platform::Date date) const;
    // Runs `work` on the main queue while the presenter and its view are there.
    void onMain(std::function<void(MyQRCodesPresenter&, MyQRCodesTabViewProtocol&)> work);

    Dependencies m_dependencies;
    MyQRCodesTabViewProtocol* m_view = nullptr;
    Routes m_routes;
};

}  // namespace quorva
