/*
 * Writes and reads the forum choice as one Boolean attribute of the push service, asking the
 * provider for the service anew on each call. Without a service a write is logged as failed and a
 * read answers true at once; with one, the outcome comes in the service's callback.
 */
#include "app/Feature/ForumNotifications/Data/ForumNotificationsDataSource.h"

#include "app/Utils/Logging/DLog.h"

namespace quorva {

void ForumNotificationsDataSource::setForumNotifications(bool isOptin) {
    const auto batch = m_batchService ? m_batchService() : nullptr;
    // Captures nothing, so the copy kept by the write's callback stays valid after this data
    // source is gone.
    const auto logFailure = [](const std::string& description) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::forumNotifications,
                           std::string("Failed to set ") + kIsOptinForumKey + ", error: " + description);
    };
    if (!batch) return logFailure("push adaptation not accepted");
    batch->setBooleanAttribute(isOptin, kIsOptinForumKey, [logFailure](std::optional<BatchServiceError> error) {
        if (error) logFailure(error->message);
    });
}

void ForumNotificationsDataSource::getForumNotifications(std::function<void(bool)> completion) {
    const auto batch = m_batchService ? m_batchService() : nullptr;
    if (!batch) return completion(true);
    batch->fetchAttribute(kIsOptinForumKey, [completion = std::move(completion)](std::optional<platform::PushValue> value) {
        // get_if gives null for a value of another type, so that case reads true like an absent
        // value.
        const bool* flag = value ? std::get_if<bool>(&*value) : nullptr;
        completion(flag ? *flag : true);
    });
}

}  // namespace quorva
