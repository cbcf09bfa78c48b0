/*
 * Answers key requests from a map of keys already read, or else by running the extraction on a
 * second queue while the request's own queue waits for it up to a time limit. The waiting and the
 * extracting side meet in one Pending, under its mutex. Success and failure both end in one call
 * of the completion.
 */
#include "app/Data/Source/Security/SecurityKeyDataSource.h"

#include "app/Utils/Logging/DLog.h"

#include <condition_variable>
#include <mutex>
#include <optional>

namespace quorva {

namespace {

using Extraction = platform::Result<std::string, DeploymentSecretsError>;

// One extraction's answer, shared with the extraction work, which may outlive the wait.
struct Pending {
    std::mutex mutex;
    std::condition_variable answered;
    std::optional<Extraction> result;
};

}  // namespace

SecurityKeyDataSource::SecurityKeyDataSource(std::shared_ptr<const DeploymentSecretsProtocol> secrets,
                                             std::shared_ptr<platform::DispatchQueueProtocol> queue,
                                             std::shared_ptr<platform::DispatchQueueProtocol> extractionQueue,
                                             std::chrono::milliseconds extractionTimeout)
    : m_secrets(std::move(secrets)),
      m_queue(std::move(queue)),
      m_extractionQueue(std::move(extractionQueue)),
      m_extractionTimeout(extractionTimeout),
      m_savedKeysMap(std::make_shared<std::map<std::string, std::string>>()) {}

void SecurityKeyDataSource::get(const std::string& name, std::function<void(std::string)> completion) {
    // Captures the members rather than this, so a request already queued can finish after the data
    // source is gone.
    m_queue->async([secrets = m_secrets, extractionQueue = m_extractionQueue, timeout = m_extractionTimeout,
                    saved = m_savedKeysMap, name, completion = std::move(completion)] {
        if (const auto found = saved->find(name); found != saved->end()) {
            completion(found->second);
            return;
        }
        auto pending = std::make_shared<Pending>();
        // The two queues must differ: on one serial queue this work could not start until the wait
        // below had run out.
        extractionQueue->async([secrets, name, pending] {
            Extraction result = secrets->text(name);
            {
                std::lock_guard lock(pending->mutex);
                pending->result = std::move(result);
            }
            pending->answered.notify_all();
        });
        std::optional<Extraction> result;
        {
            std::unique_lock lock(pending->mutex);
            // The predicate sees an answer that came before the wait began and ignores spurious
            // wake-ups.
            pending->answered.wait_for(lock, timeout, [&] { return pending->result.has_value(); });
            result = pending->result;
        }
        // An answer that comes after the time limit is dropped, not saved: only this queue writes
        // the map, which therefore needs no lock.
        if (result && result->isSuccess()) {
            (*saved)[name] = result->value();
            completion(result->value());
            return;
        }
        const std::string reason = !result ? "unable to retrieve key (timed out)"
                                   : result->error().message.empty() ? "unable to retrieve key"
                                                                     : result->error().message;
        DLOG_ERROR_MESSAGE(LogErrorDomain::technicalDataSecurityKeySecretRetrieval,
                           "Error for image named " + name + ": " + reason);
        completion(std::string());
    });
}

}  // namespace quorva
