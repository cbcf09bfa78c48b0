#pragma once

#include "platform/push/PushClient.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <memory>


namespace platform {

// The push client's own debugger: what the installation's profile holds (ids, opt-out,
// attributes, tag collections), read again at each appearance, and a button that closes it.
class PushDebugViewController final : public ui::ViewController {
    Q_OBJECT
public:
    explicit PushDebugViewController(std::shared_ptr<PushClient> client);

    // The profile as the screen lists it, one "name: value" line each.
    static QString describe(const PushClient& client);

    QLabel* profileLabel() const { return m_profile; }
    QPushButton* closeButton() const { return m_close; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    std::shared_ptr<PushClient> m_client;
    QPointer<QLabel> m_profile;
    QPointer<QPushButton> m_close;
};

}  // namespace platform
