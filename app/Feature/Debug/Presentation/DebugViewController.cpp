/*
 * Sets the title and the tab bar behaviour at construction, but builds the view only when loadView
 * runs, from the model and queue kept until then. makeDebugScreen puts the two use cases into a
 * new model and that model into a controller.
 */
#include "app/Feature/Debug/Presentation/DebugViewController.h"

#include "app/Utils/Resources/R.h"

namespace quorva {

DebugViewController::DebugViewController(std::shared_ptr<DebugViewModel> model,
                                         std::shared_ptr<platform::DispatchQueueProtocol> mainQueue)
    : m_model(std::move(model)), m_mainQueue(std::move(mainQueue)) {
    setTitle(R::string::debug::navigationTitle());
    setHidesBottomBarWhenPushed(true);
}

void DebugViewController::loadView() {
    // Created without a parent, then handed to setView. The member is a guarded pointer, so it
    // turns null if the view is deleted.
    m_debugView = new DebugView(m_model, m_mainQueue);
    setView(m_debugView);
}

std::shared_ptr<DebugViewController> makeDebugScreen(std::shared_ptr<DebugUseCaseProtocol> debugUseCase,
                                                     std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                                                     std::shared_ptr<platform::DispatchQueueProtocol> mainQueue) {
    return std::make_shared<DebugViewController>(
        std::make_shared<DebugViewModel>(std::move(debugUseCase), std::move(configurationUseCase)), std::move(mainQueue));
}

}  // namespace quorva
