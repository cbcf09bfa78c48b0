/*
 * Starts the consent SDK from the app's configuration and converts between the app's privacy
 * categories and the SDK's string keys. Reads and saves of consent both go through categoryKey,
 * which gets its number from categoryId, so the two directions can't drift apart. The view methods
 * only record statistics, and the SDK callbacks only write to the log. Since the configuration is
 * read again at each use, a missing category identifier shows up at the first lookup, not in
 * start.
 */
#include "app/Feature/Tracking/Service/TagCommanderService.h"

#include "app/Utils/Logging/DLog.h"

#include "platform/core/NumberReading.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace quorva {

namespace {

// Writes to stderr rather than the debug log, then aborts. Being [[noreturn]], it lets callers use
// the checked value right after the check.
[[noreturn]] void configurationFatalError(const std::string& message) {
    std::fprintf(stderr, "Fatal error: %s\n", message.c_str());
    std::abort();
}


std::string textOf(const std::map<std::string, std::string>& consent) {
    std::string text = "[";
    for (const auto& [key, value] : consent) {
        // The opening bracket alone has size 1, so a longer text means an entry is already there.
        // Two entries give ["a": "1", "b": "0"].
        if (text.size() > 1) text += ", ";
        text += "\"" + key + "\": \"" + value + "\"";
    }
    return text + "]";
}

}  // namespace

TagCommanderService::TagCommanderService(std::shared_ptr<platform::ConsentManager> sdk,
                                         TagCommanderConfigurationReader configuration)
    : m_sdk(std::move(sdk)), m_configuration(std::move(configuration)) {}

void TagCommanderService::start() {
    // One reading serves the whole start, so all the settings come from the same configuration.
    const TagCommanderConfiguration configuration = m_configuration();
    m_sdk->setConsentDuration(configuration.consentDurationInMonths);
    m_sdk->setConsentVersion(configuration.consentVersion);
    // The privacy id is configured as text; it must parse as a 32-bit integer before the SDK can
    // take it.
    const auto privacyId = platform::NumberReading::integer<std::int32_t>(configuration.privacyId);
    if (!privacyId) {
        configurationFatalError("Configurations.shared.tagCommander.privacyId must be an Int, but is " +
                                configuration.privacyId);
    }
    const auto siteId = configuration.siteId;
    // Checked before the cast below, which would otherwise quietly turn a larger site id into a
    // different one.
    if (siteId < std::numeric_limits<std::int32_t>::min() || siteId > std::numeric_limits<std::int32_t>::max()) {
        configurationFatalError("Configurations.shared.tagCommander.siteId must fit in 32 bits, but is " +
                                std::to_string(siteId));
    }
    m_sdk->setSiteAndPrivacyId(static_cast<std::int32_t>(siteId), *privacyId);
    DLOG_DEBUG("TC Privacy started, userID = " + m_sdk->privacyUserId().value_or("nil"));
}

std::int64_t TagCommanderService::categoryId(PrivacyCategory category) const {
    const std::string name(caseName(category));
    // Held as a local copy because the iterator below points into it and the configuration itself
    // may be a temporary.
    const auto categoryIds = m_configuration().categoryIds;
    auto it = categoryIds.find(name);
    if (it == categoryIds.end()) {
        configurationFatalError("Configurations.shared.tagCommander.categoryIds[\"" + name +
                                "\"] must not be nil,\ncheck ProjectConfiguration.TagCommander.categoryIds in "
                                "QuorvaSport-Info.plist");
    }
    return it->second;
}

// An identifier of 3 gives "PRIVACY_CAT_3". A category without an identifier stops the process in
// categoryId.
std::string TagCommanderService::categoryKey(PrivacyCategory category) const {
    return "PRIVACY_CAT_" + std::to_string(categoryId(category));
}

// Walks the app's own categories instead of the SDK's keys, which fixes the order of the result
// and ignores keys the app doesn't know. Once the SDK returns a list, even an empty one, each
// category needs a configured identifier, accepted or not.
std::vector<PrivacyCategory> TagCommanderService::acceptedCategories() const {
    const auto keys = m_sdk->acceptedCategories();
    if (!keys) return {};
    std::vector<PrivacyCategory> accepted;
    for (auto category : kAllPrivacyCategories) {
        if (std::find(keys->begin(), keys->end(), categoryKey(category)) != keys->end()) accepted.push_back(category);
    }
    return accepted;
}

// Sends only the categories present in the map, as "1" or "0"; one left out is not sent as
// refused. Source and action travel as their enum numbers, so renumbering those enums changes what
// the SDK receives.
void TagCommanderService::saveConsent(const std::map<PrivacyCategory, bool>& consent, ConsentSource source,
                                      ConsentAction action) {
    std::map<std::string, std::string> keyed;
    // Identifiers must differ between categories: two sharing one would share a key, and the later
    // in map order would replace the earlier.
    for (const auto& [category, accepted] : consent) keyed[categoryKey(category)] = accepted ? "1" : "0";
    m_sdk->saveConsent(keyed, static_cast<int>(source), static_cast<int>(action));
}

std::optional<std::string> TagCommanderService::privacyUserId() const { return m_sdk->privacyUserId(); }
std::string TagCommanderService::consentAsJson() const { return m_sdk->consentAsJson(); }
bool TagCommanderService::shouldDisplayPrivacyCenter() const { return m_sdk->shouldDisplayPrivacyCenter(); }

// Records the view only; showing the privacy center is up to the caller.
void TagCommanderService::viewPrivacyCenter() {
    m_sdk->recordStatistic(platform::ConsentStatistic::privacyCenterViewed);
}
void TagCommanderService::viewVendorScreen() {
    m_sdk->recordStatistic(platform::ConsentStatistic::vendorScreenViewed);
}
void TagCommanderService::viewPrivacyPoliciesFromPrivacyCenter() {
    m_sdk->recordStatistic(platform::ConsentStatistic::privacyPoliciesViewedFromPrivacyCenter);
}
void TagCommanderService::viewBanner() { m_sdk->recordStatistic(platform::ConsentStatistic::bannerViewed); }
void TagCommanderService::viewPrivacyPoliciesFromBanner() {
    m_sdk->recordStatistic(platform::ConsentStatistic::privacyPoliciesViewedFromBanner);
}

// The consent passed in is not stored; acceptedCategories asks the SDK each time.
void TagCommanderService::consentUpdated(const std::map<std::string, std::string>& consent) {
    DLOG_DEBUG("TC consent updated: " + textOf(consent));
}
void TagCommanderService::consentOutdated() { DLOG_DEBUG(std::string("TC consent outdated")); }
void TagCommanderService::consentCategoryChanged() { DLOG_DEBUG(std::string("TC consent category changed")); }
void TagCommanderService::significantChangesInPrivacy() {
    DLOG_DEBUG(std::string("TC significant changes in privacy"));
}

}  // namespace quorva
