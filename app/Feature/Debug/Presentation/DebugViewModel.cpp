/*
 * Copies the configuration entries into row models at construction, and turns a send into a use
 * case call followed by the confirmation.
 */
#include "app/Feature/Debug/Presentation/DebugViewModel.h"

namespace quorva {

DebugViewModel::DebugViewModel(std::shared_ptr<DebugUseCaseProtocol> debugUseCase,
                               std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase)
    : m_debugUseCase(std::move(debugUseCase)), m_configurationUseCase(std::move(configurationUseCase)) {
    loadRemoteConfigs();
}

// Must not run on a model built from a given list, whose configuration pointer is null.
void DebugViewModel::loadRemoteConfigs() {
    // Clearing first keeps a repeated load from doubling the rows.
    m_remoteConfigs.clear();
    for (const auto& config : m_configurationUseCase->allRemoteConfigs()) {
        m_remoteConfigs.push_back({config.key, config.value});
    }
}

void DebugViewModel::sendCrashlyticsLogs() {
    m_debugUseCase->sendCrashlyticsLogs();
    // The use case returns no result, so the confirmation means that the error was handed over,
    // not that it arrived.
    m_isConfirmationAlertShown->send(true);
}

}  // namespace quorva
