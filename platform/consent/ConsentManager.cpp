/*
 * Keeps one consent answer in the key-value store, with what is needed to judge later whether it
 * still holds. saveConsent writes the answer with its version and time; isOutdatedLocked checks
 * these against the configured version and duration, both for shouldDisplayPrivacyCenter and for
 * setSiteAndPrivacyId. Those two settings live in memory, so each run has to set them again,
 * before setSiteAndPrivacyId if its check is to count them. One mutex guards the members, and the
 * delegate is called after it is released.
 */
#include "platform/consent/ConsentManager.h"

#include "platform/core/Uuid.h"

#include <chrono>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

constexpr const char* kConsentKey = "consent";
constexpr const char* kSourceKey = "source";
constexpr const char* kActionKey = "action";
constexpr const char* kVersionKey = "version";
constexpr const char* kSavedAtKey = "savedAt";
constexpr const char* kUserIdKey = "userId";

// Only the string "1" counts as accepted. The type is tested first because reading another type as
// a string would throw.
std::vector<std::string> acceptedKeys(const JsonValue& consent) {
    std::vector<std::string> keys;
    for (auto it = consent.begin(); it != consent.end(); ++it) {
        if (it.value().is_string() && it.value().get<std::string>() == "1") keys.push_back(it.key());
    }
    return keys;
}

// The consent {"a":"1"} with source 2 and action 3 gives {"a":"1"} source=2 action=3.
std::string detailOf(const std::map<std::string, std::string>& consent, int source, int action) {
    JsonValue text = JsonValue::object();
    for (const auto& [key, value] : consent) text[key] = value;
    return text.dump() + " source=" + std::to_string(source) + " action=" + std::to_string(action);
}

}  // namespace

ConsentManager::ConsentManager(std::shared_ptr<KeyValueStore> store, std::shared_ptr<const ClockProtocol> clock,
                               IdentifierGenerator makeUserId)
    : m_store(std::move(store)), m_clock(std::move(clock)), m_makeUserId(std::move(makeUserId)) {
    // An empty function would throw when called, so a caller that passes none gets UUID strings.
    if (!m_makeUserId) m_makeUserId = makeUuidString;
}

// Takes no lock itself: callers hold m_mutex, which also keeps the list in the order the calls
// took effect.
void ConsentManager::record(ConsentRequest::Kind kind, std::string detail) {
    m_requests.push_back(ConsentRequest{kind, std::move(detail)});
}

void ConsentManager::setConsentDuration(float months) {
    std::lock_guard lock(m_mutex);
    m_duration = months;
    record(ConsentRequest::Kind::setConsentDuration, std::to_string(months));
}

void ConsentManager::setConsentVersion(const std::string& version) {
    std::lock_guard lock(m_mutex);
    m_version = version;
    record(ConsentRequest::Kind::setConsentVersion, version);
}

void ConsentManager::setSiteAndPrivacyId(std::int32_t siteId, std::int32_t privacyId) {
    bool outdated = false;
    {
        std::lock_guard lock(m_mutex);
        m_siteId = siteId;
        m_privacyId = privacyId;
        record(ConsentRequest::Kind::setSiteAndPrivacyId,
               "site=" + std::to_string(siteId) + " privacy=" + std::to_string(privacyId));
        // An id already in the store is kept, so the user has the same one across restarts and
        // site changes.
        if (!m_store->string(kUserIdKey)) m_store->setString(kUserIdKey, m_makeUserId());
        // isOutdatedLocked is also true when there is no answer. The first test leaves that case
        // out, so the delegate hears of an answer that has lapsed, not of one never given.
        outdated = m_store->dictionary(kConsentKey).has_value() && isOutdatedLocked();
    }
    // Outside the block above because delegate() locks m_mutex itself, and because the receiver
    // may call back into the manager.
    if (auto receiver = delegate(); receiver && outdated) receiver->consentOutdated();
}

std::optional<std::vector<std::string>> ConsentManager::acceptedCategories() const {
    std::lock_guard lock(m_mutex);
    auto consent = m_store->dictionary(kConsentKey);
    if (!consent) return std::nullopt;
    return acceptedKeys(*consent);
}

void ConsentManager::saveConsent(const std::map<std::string, std::string>& consent, int source, int action) {
    bool categoriesChanged = false;
    {
        std::lock_guard lock(m_mutex);
        record(ConsentRequest::Kind::saveConsent, detailOf(consent, source, action));
        JsonValue stored = JsonValue::object();
        for (const auto& [key, value] : consent) stored[key] = value;
        // Read before the new answer replaces it below.
        auto previous = m_store->dictionary(kConsentKey);
        // A first answer is not a change. Nor is going from {"a":"1","b":"0"} to {"a":"1"}, since
        // the accepted keys are the same.
        categoriesChanged = previous && acceptedKeys(*previous) != acceptedKeys(stored);
        const auto savedAt = std::chrono::duration<double>(m_clock->date().time_since_epoch()).count();
        m_store->setDictionary(kConsentKey, stored);
        m_store->setInteger(kSourceKey, source);
        m_store->setInteger(kActionKey, action);
        m_store->setString(kVersionKey, m_version);
        m_store->setDouble(kSavedAtKey, savedAt);
    }
    if (auto receiver = delegate()) {
        receiver->consentUpdated(consent);
        if (categoriesChanged) receiver->consentCategoryChanged();
    }
}

std::optional<std::string> ConsentManager::privacyUserId() const {
    std::lock_guard lock(m_mutex);
    // The store may hold an id from an earlier run; it is held back until this run has set a site.
    if (!m_siteId) return std::nullopt;
    return m_store->string(kUserIdKey);
}

std::string ConsentManager::consentAsJson() const {
    std::lock_guard lock(m_mutex);
    return m_store->dictionary(kConsentKey).value_or(JsonValue::object()).dump();
}

// Call with m_mutex held. A version or duration that was never set is not checked, so with neither
// set a stored answer stays valid.
bool ConsentManager::isOutdatedLocked() const {
    if (!m_store->dictionary(kConsentKey)) return true;
    if (m_version && m_store->string(kVersionKey) != m_version) return true;
    if (m_duration) {
        using Months = std::chrono::duration<double, std::chrono::months::period>;
        const auto savedAt = std::chrono::duration<double>(m_store->doubleValue(kSavedAtKey));
        // A month is chrono's average one of 2,629,746 seconds, not a calendar month: 6 months are
        // 15,778,476 seconds, about 182.6 days. The answer counts as expired from that very second
        // on.
        const auto expiry = savedAt + std::chrono::duration_cast<std::chrono::duration<double>>(Months(*m_duration));
        if (std::chrono::duration<double>(m_clock->date().time_since_epoch()) >= expiry) return true;
    }
    return false;
}

bool ConsentManager::shouldDisplayPrivacyCenter() const {
    std::lock_guard lock(m_mutex);
    return isOutdatedLocked();
}

void ConsentManager::recordStatistic(ConsentStatistic statistic) {
    std::lock_guard lock(m_mutex);
    ++m_statistics[statistic];
    record(ConsentRequest::Kind::statistic, std::to_string(static_cast<int>(statistic)));
}

void ConsentManager::setDelegate(std::weak_ptr<ConsentManagerDelegate> delegate) {
    std::lock_guard lock(m_mutex);
    m_delegate = std::move(delegate);
}

// The shared pointer keeps the receiver alive during the caller's use of it; it is empty when the
// receiver is gone or was never set.
std::shared_ptr<ConsentManagerDelegate> ConsentManager::delegate() const {
    std::lock_guard lock(m_mutex);
    return m_delegate.lock();
}

std::optional<std::int32_t> ConsentManager::siteId() const {
    std::lock_guard lock(m_mutex);
    return m_siteId;
}

std::optional<std::int32_t> ConsentManager::privacyId() const {
    std::lock_guard lock(m_mutex);
    return m_privacyId;
}

std::optional<float> ConsentManager::consentDuration() const {
    std::lock_guard lock(m_mutex);
    return m_duration;
}

std::optional<std::string> ConsentManager::consentVersion() const {
    std::lock_guard lock(m_mutex);
    return m_version;
}

std::vector<ConsentRequest> ConsentManager::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

int ConsentManager::statisticCount(ConsentStatistic statistic) const {
    std::lock_guard lock(m_mutex);
    auto it = m_statistics.find(statistic);
    // Looked up with find because operator[] would insert an entry and cannot be used on a const
    // map.
    return it == m_statistics.end() ? 0 : it->second;
}

}  // namespace platform
