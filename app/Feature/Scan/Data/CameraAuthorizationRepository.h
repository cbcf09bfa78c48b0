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

    // Shows the question and hands the answer back once.
    using Prompt = std::function<void(std::function<void(bool granted)>)>;

    CameraAuthorizationRepository(std::shared_ptr<UserDefaultsDataSourceProtocol> userDefaults, Prompt prompt);

    CameraAuthorizationStatus authorizationStatus() const override;
    void requestAccess(std::function<void(bool granted)> completion) override;
    // The player's answer from the app's settings.
    void setAuthorized(bool authorized);

private:
    std::shared_ptr<UserDefaultsDataSourceProtocol> m_userDefaults;
    Prompt m_prompt;
};

}  // namespace quorva
