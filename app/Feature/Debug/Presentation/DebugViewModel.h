#pragma once

#include "app/Feature/Debug/Domain/DebugUseCase.h"
#include "app/Feature/Debug/Presentation/RemoteConfigUIModel.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "platform/reactive/CurrentValueSubject.h"

#include <memory>
#include <vector>

namespace quorva {

// The debug screen's model: every remote-configuration key known, read once, and the
// confirmation shown after the test error is sent.
class DebugViewModel {
public:
    DebugViewModel(std::shared_ptr<DebugUseCaseProtocol> debugUseCase,
                   std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase);
    // With a list given, for previews.
    DebugViewModel(std::shared_ptr<DebugUseCaseProtocol> debugUseCase, std::vector<RemoteConfigUIModel> remoteConfigs)
        : m_remoteConfigs(std::move(remoteConfigs)), m_debugUseCase(std::move(debugUseCase)) {}

    const std::vector<RemoteConfigUIModel>& remoteConfigs() const { return m_remoteConfigs; }
    // Two-way: the alert sets it back to false when it closes.
    const std::shared_ptr<platform::CurrentValueSubject<bool>>& isConfirmationAlertShown() const {
        return m_isConfirmationAlertShown;
    }

    void sendCrashlyticsLogs();

private:
    void loadRemoteConfigs();

    std::vector<RemoteConfigUIModel> m_remoteConfigs;
    std::shared_ptr<platform::CurrentValueSubject<bool>> m_isConfirmationAlertShown =
        std::make_shared<platform::CurrentValueSubject<bool>>(false);
    std::shared_ptr<DebugUseCaseProtocol> m_debugUseCase;
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
};

}  // namespace quorva
