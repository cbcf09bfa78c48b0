#pragma once

#include "app/Feature/Scan/Presentation/CameraAuthorizationPresenter.h"
#include "app/Feature/Scan/Presentation/CameraAuthorizationViewProtocol.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <memory>

namespace quorva {

class PrimaryButton;
class ZNTLabel;

// Why the scan needs the camera, with the button that asks for it or leads to the settings.
class CameraAuthorizationViewController final : public platform::ui::ViewController, public CameraAuthorizationViewProtocol {
public:
    explicit CameraAuthorizationViewController(std::shared_ptr<CameraAuthorizationPresenter> presenter);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    void update(bool isRefused) override;

private:
    std::shared_ptr<CameraAuthorizationPresenter> m_presenter;
    QPointer<ZNTLabel> m_titleLabel;
    QPointer<ZNTLabel> m_messageLabel;
    QPointer<PrimaryButton> m_primaryButton;
    QPointer<ZNTLabel> m_captionLabel;
};

}  // namespace quorva
