#pragma once

#include "app/Feature/Debug/Presentation/DebugViewModel.h"
#include "app/Utils/PopIn/ZNTAlertDeclarativeView.h"
#include "platform/concurrency/DispatchQueueProtocol.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <memory>

class QScrollArea;

namespace quorva {

// The debug screen: a header section (explanation and the send button), a section with one row
// per remote-configuration key, and the confirmation alert over them.
class DebugView : public QWidget {
public:
    DebugView(std::shared_ptr<DebugViewModel> model, std::shared_ptr<platform::DispatchQueueProtocol> mainQueue,
              QWidget* parent = nullptr);

    const std::shared_ptr<DebugViewModel>& model() const { return m_model; }
    ZNTAlertDeclarativeView* alertView() const { return m_alert; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* headerSection();
    QWidget* remoteConfigSection();

    std::shared_ptr<DebugViewModel> m_model;
    QPointer<QScrollArea> m_list;
    QPointer<ZNTAlertDeclarativeView> m_alert;
};

}  // namespace quorva
