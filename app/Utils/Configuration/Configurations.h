#pragma once

#include "platform/core/Result.h"
#include "platform/storage/Bundle.h"
#include "platform/storage/JsonValue.h"
#include "platform/storage/KeyValueStore.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace quorva {

// Why a section of the project configuration could not be had.
struct ConfigurationError {
    enum class Kind { invalidKeyPath, serializationFromPlist, serializationFromUserDefaults, invalidData, initializationFailed };

    Kind kind = Kind::initializationFailed;
    std::string detail;  // the key path, or the underlying error's text form

    // "invalidKeyPath(keyPath: \"ProjectConfiguration.Debug\")", "initializationFailed"...
    std::string textForm() const;
    bool operator==(const ConfigurationError&) const = default;
};

// "YES", "true", "1" read as true; "no", "false", "0" and "" as false.
bool configurationBoolean(const std::string& text);

struct AdjustConfiguration {
    std::string token;        // "Token"
    std::string environment;  // "Environment": "sandbox" or "production"
};

struct ATInternetConfiguration {
    std::string siteId;  // "siteId"
    std::string secure;  // "secure"
};

struct BatchConfiguration {
    std::string apiKey;
    std::string isInternalLogsEnabledString;  // "isInternalLogsEnabled"
    std::string isDebuggerAllowedString;      // "isDebuggerAllowed"
    bool isInternalLogsEnabled() const { return configurationBoolean(isInternalLogsEnabledString); }
    bool isDebuggerAllowed() const { return configurationBoolean(isDebuggerAllowedString); }
};

struct TagCommanderConfiguration {
    std::map<std::string, std::int64_t> categoryIds;
    float consentDurationInMonths = 0;
    std::string consentVersion;
    std::string privacyId;
    std::int64_t siteId = 0;

    platform::JsonValue encode() const;
};

// The consent section as it is at the moment of the call: a launcher link may change it while
// the app runs, so its readers ask again at each use.
using TagCommanderConfigurationReader = std::function<TagCommanderConfiguration()>;

struct EnvironmentConfiguration {
    std::string current;  // "Default"
};

struct DebugConfiguration {
    std::string skipSplashScreenString;  // "skipSplashScreen"
    std::string clearImageCacheString;   // "clearImageCache"
    // "allowSettingLinks": links may switch the environment, the consent values and the
    // debuggers.
    std::string allowSettingLinksString;
    bool skipSplashScreen() const { return configurationBoolean(skipSplashScreenString); }
    bool allowSettingLinks() const { return configurationBoolean(allowSettingLinksString); }
    bool clearImageCache() const { return configurationBoolean(clearImageCacheString); }
};

// The build-time configuration of the app: six sections of the bundle's "ProjectConfiguration",
// loaded once. Environment and TagCommander can change while the app runs; a changed section
// is stored as JSON in the standard user defaults under its key path, and from then on that
// copy wins over the bundle, until the app's version changes. The changeable sections are
// read and written under a lock: any thread may read them.
class Configurations {
public:
    static constexpr const char* kEnvironmentKeyPath = "ProjectConfiguration.Environment";
    static constexpr const char* kTagCommanderKeyPath = "ProjectConfiguration.TagCommander";
    // The app version ("<short version>+<build>") the stored copies were made by.
    static constexpr const char* kStoredVersionKey = "ProjectConfiguration.AppVersion";

    // Loaded at first access from the main bundle and the standard user defaults; a section
    // that cannot be had stops the process with the error's text form.
    static Configurations& shared();

    static platform::Result<std::unique_ptr<Configurations>, ConfigurationError> load(
        const platform::Bundle& bundle, std::shared_ptr<platform::KeyValueStore> defaults);

    // The value at a dotted key path of the information dictionary.
    static const platform::JsonValue* value(const platform::Bundle& bundle, const std::string& keyPath);

    std::shared_ptr<AdjustConfiguration> adjust;
    std::shared_ptr<ATInternetConfiguration> atInternet;
    std::shared_ptr<BatchConfiguration> batch;
    std::shared_ptr<DebugConfiguration> debug;

    EnvironmentConfiguration environment() const;
    TagCommanderConfiguration tagCommander() const;
    // Reads `tagCommander()` of these configurations, which must outlive the reader.
    TagCommanderConfigurationReader tagCommanderReader() const;
    // Writes the stored copy when the name changed.
    void setEnvironmentCurrent(const std::string& name);
    // Replaces the given fields, then always writes the stored copy.
    void setTagCommander(const std::optional<std::string>& consentVersion, std::optional<float> consentDurationInMonths);

private:
    mutable std::mutex m_mutex;
    EnvironmentConfiguration m_environment;
    TagCommanderConfiguration m_tagCommander;
    std::shared_ptr<platform::KeyValueStore> m_defaults;
};

}  // namespace quorva
