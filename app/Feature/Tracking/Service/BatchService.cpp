/*
 * Passes profile edits, events and notification callbacks to the push client, and keeps a running
 * stake total in the client's profile. The opt-in state stored by initialize and updateOptin gates
 * tags, boolean attributes, the custom user id, events and stake increments; reads, the device
 * token and the notification callbacks go through ungated. A profile write takes an editor,
 * changes it and saves it. incrementTotalStake blocks its caller on a fetch until the total is
 * known, then works from the cached value. The total and the unwritten stakes have no lock, so
 * increments must run one at a time on the increment queue.
 */
#include "app/Feature/Tracking/Service/BatchService.h"

#include "app/Utils/Logging/DLog.h"

#include "platform/concurrency/SerialQueue.h"

#include <condition_variable>
#include <mutex>
#include <sstream>

namespace quorva {

namespace {

// Default stream formatting keeps six significant digits, so 1234567.5 reads "1.23457e+06". That
// is enough for the logs; the profile is written from the double itself.
std::string amountText(double amount) {
    std::ostringstream out;
    out << amount;
    return out.str();
}

// A missing key and a value that is not a number both read as 0. The client may hold the number as
// an integer, so a stored 12 comes back as 12.0.
double numberValue(const platform::PushClient::Attributes& attributes, const std::string& key) {
    const auto found = attributes.find(key);
    if (found == attributes.end()) return 0;
    if (const auto* number = std::get_if<double>(&found->second)) return *number;
    if (const auto* integer = std::get_if<std::int64_t>(&found->second)) return static_cast<double>(*integer);
    return 0;
}

// A one-shot answer that the waiting side may give up on.
struct FetchWait {
    std::mutex mutex;
    std::condition_variable signal;
    // Kept apart from `attributes` because a failed fetch is an answer too, and it leaves
    // `attributes` empty.
    bool answered = false;
    std::optional<platform::PushClient::Attributes> attributes;
};

}  // namespace

BatchService::BatchService(std::shared_ptr<platform::PushClient> client,
                           std::shared_ptr<const BatchConfiguration> configuration,
                           std::shared_ptr<platform::DispatchQueueProtocol> incrementQueue,
                           std::chrono::milliseconds fetchTimeout)
    : m_client(std::move(client)),
      m_configuration(std::move(configuration)),
      m_queue(incrementQueue ? std::move(incrementQueue)
                             : std::make_shared<platform::SerialQueue>(kIncrementQueueLabel)),
      m_fetchTimeout(fetchTimeout) {}

// Returns true even when the client was not started; in that case a later updateOptin with optin
// starts it. The client's settings are applied before start.
bool BatchService::initialize(OptinState optinState) {
    m_optinState = optinState;
    m_client->setAutomaticIntegrationEnabled(false);
    m_client->setInternalLogsEnabled(m_configuration->isInternalLogsEnabled());
    m_client->setCanUseAdvertisingIdentifier(false);
    // Starting the client already talks to the service: it waits for the push-adaptation consent.
    if (optinState == OptinState::optin) m_client->start(m_configuration->apiKey);
    return true;
}

// `unknown` leaves the earlier choice standing: after optin, an update to unknown still allows
// writes.
void BatchService::updateOptin(OptinState optinState) {
    switch (optinState) {
        case OptinState::unknown: return;
        case OptinState::optin:
            m_optinState = optinState;
            m_client->optIn();
            m_client->start(m_configuration->apiKey);
            return;
        case OptinState::optout:
            // Stored before the wipe, so that a write checked from here on is already refused.
            m_optinState = optinState;
            m_client->optOutAndWipeData();
            return;
    }
}

void BatchService::addTags(const std::set<std::string>& tags, const std::string& collection) {
    // Leaving before an editor is opened means that an empty set or a missing consent causes no
    // save at all.
    if (tags.empty() || !isPushAllowed()) return;
    auto editor = m_client->editor();
    // The whole set goes through one editor and one save.
    for (const auto& tag : tags) editor.addTag(tag, collection);
    editor.save();
}

void BatchService::removeTags(const std::set<std::string>& tags, const std::string& collection) {
    if (tags.empty() || !isPushAllowed()) return;
    auto editor = m_client->editor();
    for (const auto& tag : tags) editor.removeTag(tag, collection);
    editor.save();
}

// The completion may be empty and runs before this method returns. It gets notAllowed without
// consent, refused when the editor rejects the key or value, and nothing once save() has been
// called; no result of save() is looked at.
void BatchService::setBooleanAttribute(bool value, const std::string& key,
                                       std::function<void(std::optional<BatchServiceError>)> completion) {
    if (!isPushAllowed()) {
        if (completion) completion(BatchServiceError{BatchServiceError::Kind::notAllowed, "push adaptation not accepted"});
        return;
    }
    auto editor = m_client->editor();
    // A refusal returns before save(), so this editor is dropped without being saved.
    if (!editor.setBooleanAttribute(key, value)) {
        if (completion) completion(BatchServiceError{BatchServiceError::Kind::refused, "invalid attribute key " + key});
        return;
    }
    editor.save();
    if (completion) completion(std::nullopt);
}

// The completion gets nothing both when the fetch fails and when the key is absent, so a caller
// can't tell the two apart. It is called unchecked and must not be empty. The key is captured by
// copy because the answer may come after the caller's string is gone.
void BatchService::fetchAttribute(const std::string& key, AttributeCompletion completion) {
    m_client->fetchAttributes([key, completion = std::move(completion)](std::optional<platform::PushClient::Attributes> attributes) {
        if (!attributes) return completion(std::nullopt);
        const auto found = attributes->find(key);
        if (found == attributes->end()) return completion(std::nullopt);
        completion(found->second);
    });
}

void BatchService::fetchTagCollection(const std::string& collection, TagsCompletion completion) {
    m_client->fetchTagCollections(
        [collection, completion = std::move(completion)](std::optional<platform::PushClient::TagCollections> tags) {
            // As in fetchAttribute, a failed fetch and an unknown collection give the same empty
            // answer.
            if (!tags) return completion(std::nullopt);
            const auto found = tags->find(collection);
            if (found == tags->end()) return completion(std::nullopt);
            completion(found->second);
        });
}

std::optional<std::string> BatchService::installationId() const { return m_client->installationId(); }

void BatchService::setDeviceToken(const std::string& token) { m_client->setDeviceToken(token); }

void BatchService::willPresentNotification(const platform::PushNotification& notification,
                                           bool willShowSystemForegroundAlert) {
    m_client->handleWillPresentNotification(notification, willShowSystemForegroundAlert);
}

void BatchService::didReceiveNotificationResponse(const platform::PushNotification& notification) {
    m_client->handleNotificationResponse(notification);
}

void BatchService::setDoNotDisturbEnabled(bool enabled) { m_client->setDoNotDisturbEnabled(enabled); }

void BatchService::showPendingMessage() { m_client->showPendingMessage(); }

std::optional<std::string> BatchService::customUserId() const { return m_client->customUserId(); }

void BatchService::setCustomUserId(std::optional<std::string> identifier) {
    if (!isPushAllowed()) return;
    auto editor = m_client->editor();
    editor.setCustomUserId(std::move(identifier));
    editor.save();
}

void BatchService::trackEvent(const std::string& name, const std::optional<std::string>& label,
                              const std::map<std::string, platform::PushValue>& data) {
    if (!isPushAllowed()) return;
    m_client->trackEvent(name, label, data);
}

// Adds to the cached total, or first fetches the stored one and blocks until it arrives or the
// timeout passes. With 100 stored, an increment of 5 whose fetch fails leaves m_unwrittenStake at
// 5; if the next fetch succeeds for an increment of 10, 100 + 5 + 10 = 115 is cached and written.
void BatchService::incrementTotalStake(double amount) {
    if (!isPushAllowed()) return;
    // Once the total is cached the profile is not read again, so a change made to it elsewhere is
    // overwritten by the next increment.
    if (m_totalStake) {
        DLOG_DEBUG("-- incrementing normal for " + amountText(amount));
        m_totalStake = *m_totalStake + amount;
        auto editor = m_client->editor();
        editor.setNumberAttribute(kTotalStakeKey, *m_totalStake);
        editor.save();
        return;
    }

    DLOG_DEBUG("-- begin fetch for increment " + amountText(amount));
    // Shared with the callback rather than kept on the stack: after a timeout this method has
    // returned, and a late answer still needs a live mutex to lock. Such an answer is simply not
    // used.
    auto wait = std::make_shared<FetchWait>();
    // This thread sleeps below, so the answer has to arrive on another thread or within this call;
    // otherwise the wait runs to its timeout.
    m_client->fetchAttributes([wait](std::optional<platform::PushClient::Attributes> attributes) {
        std::lock_guard lock(wait->mutex);
        wait->attributes = std::move(attributes);
        wait->answered = true;
        wait->signal.notify_all();
    });
    std::optional<platform::PushClient::Attributes> attributes;
    {
        std::unique_lock lock(wait->mutex);
        // Bounded: a fetch that never answers must not hold the queue for good.
        if (!wait->signal.wait_for(lock, m_fetchTimeout, [&] { return wait->answered; })) {
            m_unwrittenStake += amount;
            DLOG_WARNING("-- fetch for increment timed out, " + amountText(m_unwrittenStake) + " left to write");
            return;
        }
        attributes = std::move(wait->attributes);
    }
    if (!attributes) {
        // Writing the stake alone would replace the stored total: keep it for the next attempt.
        m_unwrittenStake += amount;
        DLOG_WARNING("-- fetch for increment failed, " + amountText(m_unwrittenStake) + " left to write");
        return;
    }
    // A fetch that succeeds without the key counts as a stored total of 0, which is how the first
    // stake creates the attribute.
    m_totalStake = numberValue(*attributes, kTotalStakeKey) + m_unwrittenStake + amount;
    // The earlier stakes are now part of the total; keeping them would count them twice if they
    // were ever added again.
    m_unwrittenStake = 0;
    auto editor = m_client->editor();
    editor.setNumberAttribute(kTotalStakeKey, *m_totalStake);
    editor.save();
    DLOG_DEBUG("-- end fetch for increment " + amountText(amount));
}

}  // namespace quorva
