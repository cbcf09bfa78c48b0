#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesPresenter.h"
#include "app/Utils/Lists/DiffableSection.h"
#include "platform/notifications/NotificationBroadcaster.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"

#include <QtGui/QImage>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAbstractButton;
class QLabel;

namespace platform::ui {
class AlertController;
class TableView;
}

namespace quorva {

class SettingsSwitch;

// The code list page of the bet-slip area: one expandable section per slip with a valid code,
// the reminder switch above, the disclaimer below, and the empty view, under its own reminder
// switch, without slips. It keeps
// which sections the player expanded; everything else goes to the presenter.
class MyQRCodesTabViewController : public platform::ui::ViewController,
                                   public MyQRCodesTabViewProtocol,
                                   public platform::ui::TableViewDataSource,
                                   public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    using DisplayedSection = DiffableSection<MyQRCodesSectionHeaderUIModel, MyQRCodesRowElement>;

    // While shown, the list and the reminder switch are read again each time the app comes back
    // to the foreground through `broadcaster` (may be null).
    MyQRCodesTabViewController(std::shared_ptr<MyQRCodesPresenter> presenter,
                               std::shared_ptr<platform::NotificationBroadcaster> broadcaster = nullptr);
    ~MyQRCodesTabViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // MyQRCodesTabViewProtocol
    void setAlertSwitchOn(bool isOn, bool animated) override;
    void display(const std::vector<MyQRCodesSection>& sections) override;
    void showEmptyState() override;
    void share(const std::vector<std::uint8_t>& imageData, const std::string& message) override;
    void showSnackbar(const std::string& message) override;
    void showNoNetworkAlert() override;
    void showNotificationsDisabledPopup() override;

    // TableViewDataSource / TableViewDelegate
    int numberOfSections(platform::ui::TableView& tableView) override;
    int numberOfRows(platform::ui::TableView& tableView, int section) override;
    platform::ui::TableViewCell* cellForRow(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;
    QWidget* viewForHeader(platform::ui::TableView& tableView, int section) override;
    double heightForHeader(platform::ui::TableView& tableView, int section) override;

    void toggleSection(const std::string& betSlipId);
    bool isExpanded(const std::string& betSlipId) const;
    const std::vector<DisplayedSection>& data() const { return m_data; }
    // The last picture shared (put on the clipboard).
    const QImage& lastSharedPicture() const { return m_lastSharedPicture; }

private:
    std::vector<DisplayedSection> rebuildData() const;
    void apply(std::vector<DisplayedSection> newData);
    void showMoreActions(const std::string& identifier, bool isClonePossible);
    void presentAlert(const std::shared_ptr<platform::ui::AlertController>& alert);
    // The reminder label and switch, named after `identifier`; the switch goes to the presenter.
    QWidget* reminderHeader(const char* identifier, SettingsSwitch*& reminderSwitch);

    std::shared_ptr<MyQRCodesPresenter> m_presenter;
    std::shared_ptr<platform::NotificationBroadcaster> m_broadcaster;
    struct ForegroundRefresh;
    std::shared_ptr<ForegroundRefresh> m_foregroundRefresh;
    std::vector<MyQRCodesSection> m_fullData;
    std::vector<DisplayedSection> m_data;
    std::vector<std::string> m_expandedBetSlipsIds;
    platform::ui::TableView* m_tableView = nullptr;
    QWidget* m_emptyScrollViewContainer = nullptr;
    SettingsSwitch* m_alertSwitch = nullptr;
    SettingsSwitch* m_emptyAlertSwitch = nullptr;
    QImage m_lastSharedPicture;
};

}  // namespace quorva
