/*
 * Turns the bundle's project configuration into typed sections and keeps the two changeable ones
 * in step with their stored JSON copies. load first drops copies left by another app version, then
 * reads six sections: value walks the key path, a decoder fills the struct, and loadChangeable
 * lets a readable stored copy win. shared runs this once per process and aborts on failure.
 * Afterwards the setters change a section under the mutex and write its copy after unlocking.
 * Dropping must come before reading, or an outdated copy would still serve for one run.
 */
#include "app/Utils/Configuration/Configurations.h"

#include "app/Utils/Logging/DLog.h"

#include "platform/storage/BoundedJson.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <nlohmann/json.hpp>

namespace quorva {

namespace {

using platform::JsonValue;
template <class T>
using SectionResult = platform::Result<T, ConfigurationError>;

// An empty detail is meaningful: textForm then prints "nil" for the two serialization kinds and
// "invalidData" for that kind.
ConfigurationError error(ConfigurationError::Kind kind, std::string detail = {}) { return {kind, std::move(detail)}; }

// Field readers that fail on a missing key or another JSON type, as a strict decoder does.
bool readText(const JsonValue& json, const char* key, std::string& out, std::string& problem) {
    const auto found = json.find(key);
    // The comma expression stores the message first and then returns false. The output is left
    // untouched on failure, and a missing Token gives keyNotFound("Token").
    if (found == json.end()) return problem = std::string("keyNotFound(\"") + key + "\")", false;
    if (!found->is_string()) return problem = std::string("typeMismatch(String, \"") + key + "\")", false;
    out = found->get<std::string>();
    return true;
}
// Accepts integer JSON numbers only: 12 passes, while 12.0 and "12" are type mismatches.
bool readInteger(const JsonValue& json, const char* key, std::int64_t& out, std::string& problem) {
    const auto found = json.find(key);
    if (found == json.end()) return problem = std::string("keyNotFound(\"") + key + "\")", false;
    if (!found->is_number_integer()) return problem = std::string("typeMismatch(Int64, \"") + key + "\")", false;
    out = found->get<std::int64_t>();
    return true;
}

// A decoder returns false with the reason in the last argument and may leave the section half
// filled; decode discards the section in that case.
template <class T>
using Decoder = bool (*)(const JsonValue&, T&, std::string&);

// An Environment of another type counts as missing: the text stays empty and decoding goes on.
// Token alone can fail this section.
bool decodeAdjust(const JsonValue& j, AdjustConfiguration& c, std::string& p) {
    // The environment is checked by the attribution service, which reports a missing one.
    if (const auto environment = j.find("Environment"); environment != j.end() && environment->is_string()) {
        c.environment = environment->get<std::string>();
    }
    return readText(j, "Token", c.token, p);
}
// The && stops at the first failing field, so the reported problem names that field and a later
// one cannot overwrite it.
bool decodeATInternet(const JsonValue& j, ATInternetConfiguration& c, std::string& p) {
    return readText(j, "siteId", c.siteId, p) && readText(j, "secure", c.secure, p);
}
// The two switches stay text here and are interpreted at each access. An odd word such as "maybe"
// therefore decodes and reads as false, whereas a real JSON true fails as a type mismatch.
bool decodeBatch(const JsonValue& j, BatchConfiguration& c, std::string& p) {
    return readText(j, "apiKey", c.apiKey, p) && readText(j, "isInternalLogsEnabled", c.isInternalLogsEnabledString, p) &&
           readText(j, "isDebuggerAllowed", c.isDebuggerAllowedString, p);
}
bool decodeDebug(const JsonValue& j, DebugConfiguration& c, std::string& p) {
    // Optional: a configuration without it lets no link change settings.
    if (const auto allows = j.find("allowSettingLinks"); allows != j.end() && allows->is_string()) {
        c.allowSettingLinksString = allows->get<std::string>();
    }
    return readText(j, "skipSplashScreen", c.skipSplashScreenString, p) &&
           readText(j, "clearImageCache", c.clearImageCacheString, p);
}
// setEnvironmentCurrent writes its stored copy under this same "Default" key; the two must change
// together or stored copies stop decoding.
bool decodeEnvironment(const JsonValue& j, EnvironmentConfiguration& c, std::string& p) {
    return readText(j, "Default", c.current, p);
}
bool decodeTagCommander(const JsonValue& j, TagCommanderConfiguration& c, std::string& p) {
    const auto ids = j.find("categoryIds");
    if (ids == j.end() || !ids->is_object()) return p = "typeMismatch(Dictionary, \"categoryIds\")", false;
    for (const auto& [name, id] : ids->items()) {
        // One id that is not an integer fails the whole section; the ids already copied are thrown
        // away with it.
        if (!id.is_number_integer()) return p = "typeMismatch(Int64, \"" + name + "\")", false;
        c.categoryIds[name] = id.get<std::int64_t>();
    }
    const auto duration = j.find("consentDurationInMonths");
    // Any JSON number will do here, so both 6 and 6.5 are accepted, unlike the ids and siteId,
    // which must be integers.
    if (duration == j.end() || !duration->is_number()) return p = "typeMismatch(Float, \"consentDurationInMonths\")", false;
    c.consentDurationInMonths = duration->get<float>();
    return readText(j, "consentVersion", c.consentVersion, p) && readText(j, "privacyId", c.privacyId, p) &&
           readInteger(j, "siteId", c.siteId, p);
}

template <class T>
SectionResult<T> decode(const JsonValue& json, Decoder<T> decoder) {
    T section;
    std::string problem;
    // A string or an array is turned away here, so the decoders can take it for granted that they
    // look up keys in an object.
    if (!json.is_object()) return platform::err(error(ConfigurationError::Kind::invalidData, "typeMismatch(Dictionary)"));
    if (!decoder(json, section, problem)) return platform::err(error(ConfigurationError::Kind::invalidData, problem));
    return platform::ok(section);
}

template <class T>
SectionResult<T> fromInfoDictionary(const platform::Bundle& bundle, const std::string& keyPath, Decoder<T> decoder) {
    // Points into the bundle's dictionary; nothing is copied until the decoder runs.
    const JsonValue* value = Configurations::value(bundle, keyPath);
    if (value == nullptr) {
        // The inner error becomes the outer one's detail, giving serializationFromPlist(error:
        // invalidKeyPath(keyPath: "ProjectConfiguration.Adjust")) for a missing Adjust section.
        return platform::err(error(ConfigurationError::Kind::serializationFromPlist,
                                   error(ConfigurationError::Kind::invalidKeyPath, keyPath).textForm()));
    }
    auto section = decode(*value, decoder);
    if (section.isFailure()) {
        // The exact reason is logged here because load later reduces the error to
        // initializationFailed, which would lose the name of the bad field.
        DLog::warning("error: " + section.error().detail,
                      LogCallSite{__FILE__, "fromInfoDictionary()", static_cast<std::uint32_t>(__LINE__)});
        return platform::err(error(ConfigurationError::Kind::serializationFromPlist, section.error().detail));
    }
    return section;
}

template <class T>
SectionResult<T> fromUserDefaults(platform::KeyValueStore& defaults, const std::string& keyPath, Decoder<T> decoder) {
    const auto stored = defaults.string(keyPath);
    if (!stored) {
        return platform::err(error(ConfigurationError::Kind::serializationFromUserDefaults,
                                   error(ConfigurationError::Kind::invalidData).textForm()));
    }
    // Malformed text comes back as a discarded value, which is turned into an ordinary error so
    // that loadChangeable can remove the copy.
    const auto json = platform::BoundedJson::parseOrDiscarded(*stored);
    if (json.is_discarded()) {
        return platform::err(error(ConfigurationError::Kind::invalidData, "dataCorrupted(The given data was not valid JSON.)"));
    }
    return decode(json, decoder);
}

// Bundle first; a stored copy wins; no bundle section falls back to the stored copy. A stored
// copy that does not decode is logged and removed: the bundle's section serves instead.
template <class T>
SectionResult<T> loadChangeable(const platform::Bundle& bundle, platform::KeyValueStore& defaults,
                                const std::string& keyPath, Decoder<T> decoder) {
    // The bundle is decoded even when a stored copy will win, so a bad bundle section still logs
    // its warning, but a good stored copy lets the start go on.
    auto fromBundle = fromInfoDictionary(bundle, keyPath, decoder);
    if (defaults.string(keyPath)) {
        auto stored = fromUserDefaults(defaults, keyPath, decoder);
        if (stored.isSuccess()) return stored;
        DLog::warning("removed the stored " + keyPath + " that does not decode: " + stored.error().textForm(),
                      LogCallSite{__FILE__, "loadChangeable()", static_cast<std::uint32_t>(__LINE__)});
        // Setting no value removes the key. Otherwise the same unreadable copy would be tried and
        // logged again at the next start.
        defaults.setString(keyPath, std::nullopt);
    }
    if (fromBundle.isSuccess()) return fromBundle;
    return platform::err(error(ConfigurationError::Kind::initializationFailed));
}

// The stored copies were made for one version of the app: another version starts from its
// own bundle's sections.
void dropStoredCopiesOfAnotherVersion(const platform::Bundle& bundle, platform::KeyValueStore& defaults) {
    // A missing key or a value that is not text yields an empty string, so building the version
    // below cannot fail.
    const auto text = [&](const char* key) {
        const JsonValue* value = Configurations::value(bundle, key);
        return value && value->is_string() ? value->get<std::string>() : std::string();
    };
    // A short version "5.2" with build "118" gives "5.2+118", so a new build number alone also
    // counts as another version.
    const std::string version = text("CFBundleShortVersionString") + "+" + text("CFBundleVersion");
    const auto storedVersion = defaults.string(Configurations::kStoredVersionKey);
    if (storedVersion == version) return;
    // With no version on record there is nothing to compare, so existing copies are kept and just
    // the version is written. On a mismatch both changeable sections are cleared.
    if (storedVersion) {
        defaults.setString(Configurations::kEnvironmentKeyPath, std::nullopt);
        defaults.setString(Configurations::kTagCommanderKeyPath, std::nullopt);
    }
    // Written after the removals: if the process ends in between, the old version is still on
    // record and the next start clears the copies again.
    defaults.setString(Configurations::kStoredVersionKey, version);
}

}  // namespace

std::string ConfigurationError::textForm() const {
    switch (kind) {
        case Kind::invalidKeyPath: return "invalidKeyPath(keyPath: \"" + detail + "\")";
        case Kind::serializationFromPlist: return "serializationFromPlist(error: " + (detail.empty() ? "nil" : detail) + ")";
        case Kind::serializationFromUserDefaults:
            return "serializationFromUserDefaults(error: " + (detail.empty() ? "nil" : detail) + ")";
        // The detail is returned without a wrapper, so a decoder's message such as
        // keyNotFound("Token") appears as it is inside an outer error.
        case Kind::invalidData: return detail.empty() ? "invalidData" : detail;
        case Kind::initializationFailed: return "initializationFailed";
    }
    return "initializationFailed";
}

// Skips blanks, one sign and leading zeros, then judges by a single character. "YES" and "true"
// pass on their first letter, "007" on the 7 and "-1" on the 1; "no" and "on" are false.
bool configurationBoolean(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    while (i < text.size() && text[i] == '0') ++i;
    // Nothing is left for "", "0", "000" or a lone sign, and all of these read as false.
    if (i >= text.size()) return false;
    const char c = text[i];
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

// The keys and types must match what decodeTagCommander demands, since this output is read back at
// the next start; a renamed key would make the copy undecodable and lose the user's changes.
platform::JsonValue TagCommanderConfiguration::encode() const {
    return {{"categoryIds", categoryIds},
            {"consentDurationInMonths", consentDurationInMonths},
            {"consentVersion", consentVersion},
            {"privacyId", privacyId},
            {"siteId", siteId}};
}

// Descends one object per path component and returns null as soon as a key is missing or a step
// meets something other than an object. For "ProjectConfiguration.Debug" the dot is at 20, so the
// first lookup takes characters 0 to 19 and the second starts at 21. A key that itself contains a
// dot cannot be reached.
const platform::JsonValue* Configurations::value(const platform::Bundle& bundle, const std::string& keyPath) {
    const JsonValue* current = bundle.infoDictionary();
    std::size_t start = 0;
    while (current != nullptr) {
        if (!current->is_object()) return nullptr;
        const auto dot = keyPath.find('.', start);
        const std::string component = keyPath.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        const auto found = current->find(component);
        if (found == current->end()) return nullptr;
        current = &*found;
        if (dot == std::string::npos) return current;
        start = dot + 1;
    }
    return nullptr;
}

// Returns either a complete object or an error, never a partly filled one. Bundle-only sections
// fail as a plain initializationFailed, their cause having gone no further than the log at most.
platform::Result<std::unique_ptr<Configurations>, ConfigurationError> Configurations::load(
    const platform::Bundle& bundle, std::shared_ptr<platform::KeyValueStore> defaults) {
    auto configurations = std::make_unique<Configurations>();
    configurations->m_defaults = defaults;
    const auto failed = [] { return platform::err(error(ConfigurationError::Kind::initializationFailed)); };
    dropStoredCopiesOfAnotherVersion(bundle, *defaults);

    auto adjust = fromInfoDictionary<AdjustConfiguration>(bundle, "ProjectConfiguration.Adjust", decodeAdjust);
    if (adjust.isFailure()) return failed();
    auto atInternet =
        fromInfoDictionary<ATInternetConfiguration>(bundle, "ProjectConfiguration.ATInternet", decodeATInternet);
    if (atInternet.isFailure()) return failed();
    auto batch = fromInfoDictionary<BatchConfiguration>(bundle, "ProjectConfiguration.Batch", decodeBatch);
    if (batch.isFailure()) return failed();
    auto environment = loadChangeable<EnvironmentConfiguration>(bundle, *defaults, kEnvironmentKeyPath, decodeEnvironment);
    if (environment.isFailure()) return platform::err(environment.error());
    auto debug = fromInfoDictionary<DebugConfiguration>(bundle, "ProjectConfiguration.Debug", decodeDebug);
    if (debug.isFailure()) return failed();
    auto tagCommander =
        loadChangeable<TagCommanderConfiguration>(bundle, *defaults, kTagCommanderKeyPath, decodeTagCommander);
    if (tagCommander.isFailure()) return platform::err(tagCommander.error());

    // Members are filled after all six sections have succeeded. The four shared ones are not
    // touched by the setters, which is why they have no lock, unlike the two changeable ones.
    configurations->adjust = std::make_shared<AdjustConfiguration>(adjust.value());
    configurations->atInternet = std::make_shared<ATInternetConfiguration>(atInternet.value());
    configurations->batch = std::make_shared<BatchConfiguration>(batch.value());
    configurations->m_environment = environment.value();
    configurations->debug = std::make_shared<DebugConfiguration>(debug.value());
    configurations->m_tagCommander = tagCommander.value();
    return platform::ok(std::move(configurations));
}

Configurations& Configurations::shared() {
    static std::once_flag once;
    static std::unique_ptr<Configurations> instance;
    // Threads arriving together wait here until one of them has finished loading. A failed load
    // aborts, so the dereference below never meets an empty pointer.
    std::call_once(once, [] {
        auto loaded = load(platform::Bundle::main(), platform::KeyValueStore::standard());
        if (loaded.isFailure()) {
            std::fprintf(stderr, "Fatal error: %s\n", loaded.error().textForm().c_str());
            std::abort();
        }
        instance = std::move(loaded).value();
    });
    return *instance;
}

EnvironmentConfiguration Configurations::environment() const {
    // The copy is made while the lock is held, so a caller gets a whole section and can keep it
    // without locking.
    std::lock_guard lock(m_mutex);
    return m_environment;
}

TagCommanderConfiguration Configurations::tagCommander() const {
    std::lock_guard lock(m_mutex);
    return m_tagCommander;
}

TagCommanderConfigurationReader Configurations::tagCommanderReader() const {
    // Captures the address and not a copy of the section, so each call locks again and sees the
    // latest consent values.
    return [this] { return tagCommander(); };
}

void Configurations::setEnvironmentCurrent(const std::string& name) {
    std::unique_lock lock(m_mutex);
    // Compared before the assignment below, which would otherwise make the names equal and
    // suppress every write.
    const bool changed = m_environment.current != name;
    m_environment.current = name;
    // Released before the disk work, so threads reading the environment do not wait for the flush.
    lock.unlock();
    if (!changed || !m_defaults) return;
    // A rare switch of the debug screen: its stored copy is put on disk at once, so a failure is seen.
    if (!m_defaults->setString(kEnvironmentKeyPath, JsonValue{{"Default", name}}.dump()) || !m_defaults->flush()) {
        // Logged under the name of the property whose setter this is.
        DLog::warning("unable to change Environment configuration, error: the stored copy could not be written",
                      LogCallSite{__FILE__, "current", static_cast<std::uint32_t>(__LINE__)});
    }
}

void Configurations::setTagCommander(const std::optional<std::string>& consentVersion,
                                     std::optional<float> consentDurationInMonths) {
    // A field passed as nullopt keeps its current value; a given empty text does replace the
    // version.
    std::unique_lock lock(m_mutex);
    if (consentVersion) m_tagCommander.consentVersion = *consentVersion;
    if (consentDurationInMonths) m_tagCommander.consentDurationInMonths = *consentDurationInMonths;
    // Encoded under the lock, so the text holds both consent values from the same moment. Only the
    // write happens outside.
    const std::string stored = m_tagCommander.encode().dump();
    lock.unlock();
    // No flush is requested here, unlike for the environment. If the write is refused, the new
    // values still apply in memory for this run.
    if (m_defaults && !m_defaults->setString(kTagCommanderKeyPath, stored)) {
        DLOG_WARNING("unable to change TagCommander configuration, error: the stored copy could not be written");
    }
}

}  // namespace quorva
