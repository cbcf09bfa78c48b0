#pragma once

#include "app/Utils/DesignSystem/AttributedString.h"

#include <QtCore/QUrl>
#include <QtWidgets/QWidget>

#include <functional>

class QLabel;
class QVBoxLayout;

namespace quorva {

class LinkTextView;
class SettingsSwitch;
class ZNTLabel;

// The two texts of the banner, built once.
struct LiveNotificationsBannerViewUIModel {
    // The text beside the switch, its link to the live-score settings.
    AttributedString toggleTextLabelAttributedString;
    AttributedString bannerTextLabelAttributedString;

    static LiveNotificationsBannerViewUIModel make();
    // "quorvasport://settings/notiflive"
    static QUrl settingsUrl();
};

// The live-score notifications banner of my bets: a "new" tag, a title, a text, and the
// global switch beside a text whose link opens the live-score settings. The switch only
// tells the host; the host writes the choice and may turn it back off.
class LiveNotificationsBannerView : public QWidget {
    Q_OBJECT
public:
    explicit LiveNotificationsBannerView(QWidget* parent = nullptr);

    SettingsSwitch* liveNotificationsSwitchView() const { return m_switch; }
    LinkTextView* toggleTextView() const { return m_toggleTextView; }
    const LiveNotificationsBannerViewUIModel& bannerViewUIModel() const { return m_uiModel; }
    // Space kept under the banner.
    void setBottomConstraint(int constant);
    int bottomConstraint() const { return m_bottom; }
    // Told each change of the switch made by the player.
    void setDelegate(std::function<void(bool isOn)> liveNotificationsSwitchDidChange) {
        m_liveNotificationsSwitchDidChange = std::move(liveNotificationsSwitchDidChange);
    }
    // Opens a tapped link; without one, the desktop opens it and hands the app's own links back.
    std::function<void(const QUrl&)> openUrl;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyStyle();

    LiveNotificationsBannerViewUIModel m_uiModel;
    QWidget* m_card = nullptr;
    QWidget* m_newLabelBackground = nullptr;
    ZNTLabel* m_newLabel = nullptr;
    ZNTLabel* m_titleLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QWidget* m_toggleContainer = nullptr;
    ZNTLabel* m_toggleTitleLabel = nullptr;
    LinkTextView* m_toggleTextView = nullptr;
    SettingsSwitch* m_switch = nullptr;
    QVBoxLayout* m_layout = nullptr;
    int m_bottom = 0;
    std::function<void(bool)> m_liveNotificationsSwitchDidChange;
};

}  // namespace quorva
