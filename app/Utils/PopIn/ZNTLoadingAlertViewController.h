#pragma once

#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Loaders/LoadingViewController.h"

#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

#include <memory>
#include <optional>

namespace quorva {

// The waiting screen shown over the current one while a long request runs: the overlay
// colour, the looping loader and an optional message. Its users present it over the full
// screen with a cross-dissolve and dismiss it when the request is done.
class ZNTLoadingAlertViewController : public platform::ui::ViewController, public LoadingViewController {
    Q_OBJECT
public:
    ZNTLoadingAlertViewController() = default;
    // From the interface file.
    static std::shared_ptr<ZNTLoadingAlertViewController> instantiate();

    // Shown under the loader; set it before the view loads. None hides the label.
    std::optional<QString> message;

    // Outlets of the interface file.
    QWidget* loaderContainerView() const { return m_loaderContainerView; }
    ZNTLabel* messageLabel() const { return m_messageLabel; }

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    QPointer<QWidget> m_loaderContainerView;
    QPointer<ZNTLabel> m_messageLabel;
};

}  // namespace quorva
