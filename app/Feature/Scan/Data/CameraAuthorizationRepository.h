#pragma once

#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"
#include "app/Feature/Scan/Domain/CameraAuthorizationUseCaseProtocol.h"

#include <functional>
#include <memory>

namespace quorva {

// The camera permission as the app keeps it: the desktop has no system prompt, so the
// player's answer to the app's own prompt is stored and read back.
class CameraAuthorizationRepository final : public CameraAuthorizationUseCaseProtocol {
public:
    static constexpr const char* kAnswerKey = "scan.cameraAccessAnswer";

    CameraAuthorizationRepository(std::shared_ptr<UserDefaultsDataSourceProtocol> userDefaults, Prompt prompt);

    CameraAuthorizationStatus authorizationStatus() const override;
    void requestAccess(std::function<void(bool granted)> completion) override;
    void setAuthorized(bool authorized) override;
    void setPrompt(Prompt prompt) override { m_prompt = std::move(prompt); }

private:
    std::shared_ptr<UserDefaultsDataSourceProtocol> m_userDefaults;
    Prompt m_prompt;
};

}  // namespace quorva
