#pragma once

#include <functional>

namespace quorva {

enum class CameraAuthorizationStatus { notDetermined, restricted, denied, authorized };

// The player's permission to use the camera for the ticket scan.
class CameraAuthorizationUseCaseProtocol {
public:
    virtual ~CameraAuthorizationUseCaseProtocol() = default;
    virtual CameraAuthorizationStatus authorizationStatus() const = 0;
    // Asks the player; the completion gets the answer, on a thread of the asker's choosing.
    virtual void requestAccess(std::function<void(bool granted)> completion) = 0;

    // Shows the question and hands the answer back once; put in place by the screens.
    using Prompt = std::function<void(std::function<void(bool granted)>)>;
    virtual void setPrompt(Prompt prompt) = 0;
    // The player's answer from the app's settings.
    virtual void setAuthorized(bool authorized) = 0;
};

}  // namespace quorva
