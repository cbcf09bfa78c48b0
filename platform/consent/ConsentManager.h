#pragma once

#include "platform/core/Clock.h"
#include "platform/storage/KeyValueStore.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What the consent manager was asked, in order, so tests can read it back.
struct ConsentRequest {
    enum class Kind { setConsentDuration, setConsentVersion, setSiteAndPrivacyId, saveConsent, statistic };
    Kind kind = Kind::saveConsent;
    std::string detail;  // the arguments in text form
    bool operator==(const ConsentRequest&) const = default;
};

// Screens whose display the consent manager counts.
enum class ConsentStatistic {
    privacyCenterViewed,
    vendorScreenViewed,
    privacyPoliciesViewedFromPrivacyCenter,
    bannerViewed,
    privacyPoliciesViewedFromBanner
};

// Told about changes of the stored consent; each call comes on the thread that caused it.
class ConsentManagerDelegate {
public:
    virtual ~ConsentManagerDelegate() = default;
    virtual void consentUpdated(const std::map<std::string, std::string>& consent) = 0;
    virtual void consentOutdated() = 0;
    virtual void consentCategoryChanged() = 0;
    virtual void significantChangesInPrivacy() = 0;
};

// Our consent-management client: keeps the player's answer (category keys to "1" or "0",
// with the source, the action, the version and the date it was given) in a key-value store,
// so it survives restarts. The answer lasts the configured number of months; an expired
// answer, or one given under another consent version, asks for the privacy centre again
// without being erased. Sends nothing anywhere. Safe to use from any thread.
class ConsentManager {
public:
    using IdentifierGenerator = std::function<std::string()>;

    ConsentManager(std::shared_ptr<KeyValueStore> store, std::shared_ptr<const ClockProtocol> clock,
                   IdentifierGenerator makeUserId = {});

    void setConsentDuration(float months);
    void setConsentVersion(const std::string& version);
    // Starts the manager for a site: creates the privacy user id on first use.
    void setSiteAndPrivacyId(std::int32_t siteId, std::int32_t privacyId);

    // Absent until an answer was saved.
    std::optional<std::vector<std::string>> acceptedCategories() const;
    void saveConsent(const std::map<std::string, std::string>& consent, int source, int action);
    // Absent until the manager was started for a site.
    std::optional<std::string> privacyUserId() const;
    // The stored answer as a JSON object text ("{}" when there is none).
    std::string consentAsJson() const;
    // True with no answer, an expired one or one given under another consent version.
    bool shouldDisplayPrivacyCenter() const;
    void recordStatistic(ConsentStatistic statistic);

    void setDelegate(std::weak_ptr<ConsentManagerDelegate> delegate);

    std::optional<std::int32_t> siteId() const;
    std::optional<std::int32_t> privacyId() const;
    std::optional<float> consentDuration() const;
    std::optional<std::string> consentVersion() const;
    std::vector<ConsentRequest> requests() const;
    int statisticCount(ConsentStatistic statistic) const;

private:
    void record(ConsentRequest::Kind kind, std::string detail);
    bool isOutdatedLocked() const;
    std::shared_ptr<ConsentManagerDelegate> delegate() const;

    std::shared_ptr<KeyValueStore> m_store;
    std::shared_ptr<const ClockProtocol> m_clock;
    IdentifierGenerator m_makeUserId;
    mutable std::mutex m_mutex;
    std::optional<float> m_duration;
    std::optional<std::string> m_version;
    std::optional<std::int32_t> m_siteId;
    std::optional<std::int32_t> m_privacyId;
    std::vector<ConsentRequest> m_requests;
    std::map<ConsentStatistic, int> m_statistics;
    std::weak_ptr<ConsentManagerDelegate> m_delegate;
};

}  // namespace platform
