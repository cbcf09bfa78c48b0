/*
 * Stores the player's camera answer in the user defaults and derives the permission status from
 * it. A request goes to the prompt, and its answer is saved before the caller hears of it.
 */
#include "app/Feature/Scan/Data/CameraAuthorizationRepository.h"

namespace quorva {

namespace {

// These words are persisted: changing the granted one would make answers already stored read as
// denied.
constexpr const char* kGranted = "granted";
constexpr const char* kRefused = "refused";

}  // namespace

CameraAuthorizationRepository::CameraAuthorizationRepository(std::shared_ptr<UserDefaultsDataSourceProtocol> userDefaults,
                                                             Prompt prompt)
    : m_userDefaults(std::move(userDefaults)), m_prompt(std::move(prompt)) {}

CameraAuthorizationStatus CameraAuthorizationRepository::authorizationStatus() const {
    const auto answer = m_userDefaults->stringForKey(kAnswerKey);
    if (!answer) return CameraAuthorizationStatus::notDetermined;
    if (*answer == kGranted) return CameraAuthorizationStatus::authorized;
    // Anything else stored there counts as refused.
    return CameraAuthorizationStatus::denied;
}

void CameraAuthorizationRepository::setAuthorized(bool authorized) {
    m_userDefaults->set(authorized ? kGranted : kRefused, kAnswerKey);
}

void CameraAuthorizationRepository::requestAccess(std::function<void(bool granted)> completion) {
    // Without a prompt the request counts as a refusal, and it is stored, so the status then reads
    // denied and no longer notDetermined.
    if (!m_prompt) {
        setAuthorized(false);
        completion(false);
        return;
    }
    m_prompt([this, completion = std::move(completion)](bool granted) {
        setAuthorized(granted);
        completion(granted);
    });
}

}  // namespace quorva
