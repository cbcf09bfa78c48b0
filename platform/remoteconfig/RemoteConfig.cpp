/*
 * Fetches a JSON document of configuration entries, keeps them in memory and optionally in a file,
 * and answers lookups from them. The constructor loads what an earlier run stored;
 * fetchAndActivate() sends a request unless the last fetch is recent enough, and finishFetch()
 * checks the answer before it replaces the entries, stamps the time and persists both. Lookups try
 * the activated values first, then the defaults. m_mutex guards the members that change and is not
 * recursive, so finishFetch() releases it before calling a completion.
 */
#include "platform/remoteconfig/RemoteConfig.h"

#include "platform/net/HttpErrorCode.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/BoundedJson.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

namespace platform {

namespace {

// Largest document accepted, once inflated.
constexpr std::uint64_t kMaxDocumentBytes = 512 * 1024;

// Guards only the g_shared pointer; the client it points to has its own mutex.
std::mutex g_sharedMutex;
std::shared_ptr<RemoteConfig> g_shared;

std::int64_t toMilliseconds(Date date) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch()).count();
}

// A stored time before the epoch or beyond what a date holds is no fetch time: reading it would
// overflow, and so would the interval from it to now.
std::optional<Date> fromMilliseconds(std::int64_t milliseconds) {
    // The largest date cut to whole milliseconds, so a value that passes the check converts back
    // without overflow. A stored -1 gives no date.
    constexpr auto latest = std::chrono::duration_cast<std::chrono::milliseconds>(Date::duration::max()).count();
    if (milliseconds < 0 || milliseconds > latest) return std::nullopt;
    return Date(std::chrono::duration_cast<Date::duration>(std::chrono::milliseconds(milliseconds)));
}

// Makes every kept value a string, which configValue() relies on when it calls get<std::string>().
// Nulls are left out, so a null remote entry falls back to the default: {"a": 5, "b": null, "c":
// "x"} becomes {"a": "5", "c": "x"}.
JsonValue asTexts(const JsonValue& object) {
    JsonValue texts = JsonValue::object();
    for (const auto& [key, value] : object.items()) {
        if (!value.is_null()) texts[key] = RemoteConfig::textOf(value);
    }
    return texts;
}

}  // namespace

std::string_view describe(RemoteConfigFetchAndActivateStatus status) {
    switch (status) {
        case RemoteConfigFetchAndActivateStatus::successFetchedFromRemote: return "successFetchedFromRemote";
        case RemoteConfigFetchAndActivateStatus::successUsingPreFetchedData: return "successUsingPreFetchedData";
        case RemoteConfigFetchAndActivateStatus::error: return "error";
    }
    // Reached only by a value that is none of the enumerators.
    return "error";
}

RemoteConfig::RemoteConfig(std::string documentUrl, std::shared_ptr<HttpTransportProtocol> transport,
                           std::shared_ptr<DispatchQueueProtocol> completionQueue,
                           std::shared_ptr<const ClockProtocol> clock, std::optional<std::filesystem::path> storageFile)
    : m_documentUrl(std::move(documentUrl)),
      m_transport(std::move(transport)),
      m_completionQueue(std::move(completionQueue)),
      m_clock(std::move(clock)),
      m_storageFile(std::move(storageFile)) {
    load();
}

std::shared_ptr<RemoteConfig> RemoteConfig::shared() {
    std::lock_guard lock(g_sharedMutex);
    // Returns a copy of the pointer, so a caller's client stays alive even if setShared() replaces
    // it meanwhile.
    return g_shared;
}

void RemoteConfig::setShared(std::shared_ptr<RemoteConfig> client) {
    std::lock_guard lock(g_sharedMutex);
    g_shared = std::move(client);
}

// Strings are taken as they are because dump() would put quotes around them: the JSON string "on"
// gives on, while true gives true and [1,2] gives [1,2].
std::string RemoteConfig::textOf(const JsonValue& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Replaces the whole set of defaults instead of merging into it; anything but an object leaves no
// defaults.
void RemoteConfig::setDefaults(const JsonValue& defaults) {
    std::lock_guard lock(m_mutex);
    *m_defaults = defaults.is_object() ? asTexts(defaults) : JsonValue::object();
}

void RemoteConfig::setConfigSettings(RemoteConfigSettings settings) {
    std::lock_guard lock(m_mutex);
    m_settings = settings;
}

RemoteConfigSettings RemoteConfig::configSettings() const {
    std::lock_guard lock(m_mutex);
    return m_settings;
}

RemoteConfigValue RemoteConfig::configValue(std::string_view key) const {
    std::lock_guard lock(m_mutex);
    const std::string name(key);
    // A remote entry wins even when its text is empty, since only the key's presence is checked.
    if (const auto found = m_activated->find(name); found != m_activated->end()) {
        return RemoteConfigValue(found->get<std::string>(), RemoteConfigSource::remote);
    }
    if (const auto found = m_defaults->find(name); found != m_defaults->end()) {
        return RemoteConfigValue(found->get<std::string>(), RemoteConfigSource::defaultValue);
    }
    return RemoteConfigValue(std::nullopt, RemoteConfigSource::staticValue);
}

std::vector<std::string> RemoteConfig::allKeys(RemoteConfigSource source) const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> keys;
    // staticValue has no stored keys, so it selects no object and the list comes back empty.
    const JsonValue* values = source == RemoteConfigSource::remote        ? &*m_activated
                              : source == RemoteConfigSource::defaultValue ? &*m_defaults
                                                                           : nullptr;
    if (values == nullptr) return keys;
    for (const auto& item : values->items()) keys.push_back(item.key());  // objects iterate in key order
    return keys;
}

std::optional<Date> RemoteConfig::lastFetchTime() const {
    std::lock_guard lock(m_mutex);
    return m_lastFetchTime;
}

std::size_t RemoteConfig::fetchRequestCount() const {
    std::lock_guard lock(m_mutex);
    return m_fetchRequestCount;
}

// Decides under the lock whether to fetch and builds the request there, but sends it after the
// lock is released: finishFetch() takes the same mutex, so a completion that ran before send()
// returned would otherwise deadlock.
void RemoteConfig::fetchAndActivate(FetchCompletion completion) {
    HttpRequest request;
    {
        std::lock_guard lock(m_mutex);
        const Date now = m_clock->date();
        // With the default of 12 hours, a fetch 11 hours ago is answered from the values already
        // held, while one exactly 12 hours ago sends a new request. Without a last fetch time the
        // request is always sent.
        if (m_lastFetchTime && now - *m_lastFetchTime < m_settings.minimumFetchInterval) {
            // The throttled answer goes through the completion queue like a fetched one, and
            // changes neither the last fetch time nor the request count.
            m_completionQueue->async([completion = std::move(completion)] {
                if (completion) completion(RemoteConfigFetchAndActivateStatus::successUsingPreFetchedData, std::nullopt);
            });
            return;
        }
        // Counted before sending, so requests that fail later are included.
        ++m_fetchRequestCount;
        request.url = m_documentUrl;
        request.headers = {{"Accept", "application/json"}};
        request.timeout = m_settings.fetchTimeout;
        request.maxBodySize = kMaxDocumentBytes;
        request.cachePolicy = CachePolicy::reloadIgnoringLocalCacheData;
    }
    m_transport->send(std::move(request), m_completionQueue,
                      [weakSelf = weak_from_this(), completion = std::move(completion)](HttpResult result) {
                          if (auto self = weakSelf.lock()) {
                              self->finishFetch(std::move(result), completion);
                          } else if (completion) {
                              completion(RemoteConfigFetchAndActivateStatus::error,
                                         RemoteConfigError{RemoteConfigError::kInternalError,
                                                           "The remote configuration client went away."});
                          }
                      });
}

// Every failure returns before anything is stored. The earlier activated values stay in use, and
// since m_lastFetchTime is unchanged, a failed attempt does not throttle the next one.
void RemoteConfig::finishFetch(HttpResult result, const FetchCompletion& completion) {
    const auto fail = [&](RemoteConfigError error) {
        if (completion) completion(RemoteConfigFetchAndActivateStatus::error, std::move(error));
    };
    if (result.isFailure()) {
        const HttpError& error = result.error();
        fail(RemoteConfigError{error.code, error.message.empty()
                                               ? std::string(HttpErrorCode::localizedDescription(error.code))
                                               : error.message});
        return;
    }
    const HttpResponse& response = result.value();
    if (response.statusCode != 200) {
        fail(RemoteConfigError{RemoteConfigError::kInternalError,
                               "The remote configuration service answered with status " +
                                   std::to_string(response.statusCode) + "."});
        return;
    }
    auto parsed = BoundedJson::parse(response.body);
    if (parsed.isFailure()) {
        fail(RemoteConfigError{RemoteConfigError::kInternalError,
                               "The remote configuration document was refused: " + parsed.error() + "."});
        return;
    }
    const JsonValue& document = parsed.value();
    // The order matters: the const operator[] needs the key to exist, so contains() has to come
    // first, and is_object() before it.
    const bool wellFormed = document.is_object() && document.contains("entries") && document["entries"].is_object();
    if (!wellFormed) {
        fail(RemoteConfigError{RemoteConfigError::kInternalError,
                               "The remote configuration document is not a JSON object with \"entries\"."});
        return;
    }
    {
        // Values and time change under one lock, so no reader sees the new entries with the old
        // time. The interval counts from this moment, when the answer is handled, not from when
        // the request was sent.
        std::lock_guard lock(m_mutex);
        *m_activated = asTexts(document["entries"]);
        m_lastFetchTime = m_clock->date();
        persistLocked();
    }
    // Called outside the lock, so the completion may read values from this client or start another
    // fetch.
    if (completion) completion(RemoteConfigFetchAndActivateStatus::successFetchedFromRemote, std::nullopt);
}

// A missing or unparsable file leaves the client empty, as on a first run. The two stored fields
// are checked separately, so a bad time does not discard good values.
void RemoteConfig::load() {
    if (!m_storageFile) return;
    AtomicFile::removeLeftovers(*m_storageFile);
    std::ifstream in(*m_storageFile, std::ios::binary);
    if (!in) return;
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto stored = BoundedJson::parseOrDiscarded(content);
    if (stored.is_discarded() || !stored.is_object()) return;
    std::lock_guard lock(m_mutex);
    if (const auto found = stored.find("activated"); found != stored.end() && found->is_object()) {
        *m_activated = asTexts(*found);
    }
    if (const auto found = stored.find("lastFetchTime"); found != stored.end() && found->is_number_integer()) {
        m_lastFetchTime = fromMilliseconds(found->get<std::int64_t>());
    }
}

// The caller must hold m_mutex; taking it here would deadlock in finishFetch().
void RemoteConfig::persistLocked() const {
    if (!m_storageFile) return;
    // The nested braces make an object with one key, not an array. With a fetch time the file
    // reads {"activated": {...}, "lastFetchTime": milliseconds since the epoch}.
    JsonValue stored{{"activated", *m_activated}};
    if (m_lastFetchTime) stored["lastFetchTime"] = toMilliseconds(*m_lastFetchTime);
    (void)AtomicFile::write(*m_storageFile, stored.dump());
}

}  // namespace platform
