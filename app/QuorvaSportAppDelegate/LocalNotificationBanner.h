#pragma once

#include "platform/notifications/LocalNotificationRequest.h"

#include <QtWidgets/QFrame>

#include <functional>
#include <optional>

class QLabel;

namespace quorva {

// A local notification shown inside the window while the app is open; a click on it is the
// player's tap on the notification.
class LocalNotificationBanner final : public QFrame {
public:
    static constexpr const char* kObjectName = "localNotificationBanner";

    explicit LocalNotificationBanner(QWidget* parent = nullptr);

    void present(const platform::LocalNotificationRequest& request);
    // Called with the shown request when the player clicks; the banner hides itself first.
    void setOnTap(std::function<void(const platform::LocalNotificationRequest&)> onTap) { m_onTap = std::move(onTap); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyColors();

    QLabel* m_title;
    QLabel* m_body;
    std::optional<platform::LocalNotificationRequest> m_request;
    std::function<void(const platform::LocalNotificationRequest&)> m_onTap;
};

}  // namespace quorva
