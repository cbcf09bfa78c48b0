#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;
class QVBoxLayout;

namespace quorva {

class SettingsSwitch;

// The live-score notifications opt-in banner: a text and the switch the player flips.
class LiveNotificationsBannerView : public QWidget {
    Q_OBJECT
public:
    explicit LiveNotificationsBannerView(QWidget* parent = nullptr);

    SettingsSwitch* liveNotificationsSwitchView() const { return m_switch; }
    // Space kept under the banner.
    void setBottomConstraint(int constant);
    int bottomConstraint() const { return m_bottom; }
    // Told each change of the switch made by the player.
    void setDelegate(std::function<void(bool isOn)> liveNotificationsSwitchDidChange) {
        m_liveNotificationsSwitchDidChange = std::move(liveNotificationsSwitchDidChange);
    }

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyStyle();

    QWidget* m_card = nullptr;
    QLabel* m_textLabel = nullptr;
    QLabel* m_toggleLabel = nullptr;
    SettingsSwitch* m_switch = nullptr;
    QVBoxLayout* m_layout = nullptr;
    int m_bottom = 0;
    std::function<void(bool)> m_liveNotificationsSwitchDidChange;
};

}  // namespace quorva
