#pragma once

#include "app/Feature/Debug/Presentation/DebugView.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

namespace quorva {

// Hosts the debug view, titled, pushed with the tab bar hidden.
class DebugViewController final : public platform::ui::ViewController {
    Q_OBJECT

public:
    DebugViewController(std::shared_ptr<DebugViewModel> model, std::shared_ptr<platform::DispatchQueueProtocol> mainQueue);

    DebugView* debugView() const { return m_debugView; }

protected:
    void loadView() override;

private:
    std::shared_ptr<DebugViewModel> m_model;
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
    QPointer<DebugView> m_debugView;
};

// What the coordinator's builder for the debug destination returns: a new model on each
// opening, so the keys are read afresh.
std::shared_ptr<DebugViewController> makeDebugScreen(std::shared_ptr<DebugUseCaseProtocol> debugUseCase,
                                                     std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                                                     std::shared_ptr<platform::DispatchQueueProtocol> mainQueue);

}  // namespace quorva
