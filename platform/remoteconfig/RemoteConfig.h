#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/core/Clock.h"
#include "platform/net/HttpTransportProtocol.h"
#include "platform/remoteconfig/RemoteConfigValue.h"
#include "platform/storage/JsonValue.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class RemoteConfigFetchAndActivateStatus { successFetchedFromRemote, successUsingPreFetchedData, error };

std::string_view describe(RemoteConfigFetchAndActivateStatus status);

struct RemoteConfigError {
    static constexpr int kInternalError = 8003;

    // An HTTP failure keeps its transport code (-1001 for a time-out) and description.
    int code = kInternalError;
    std::string localizedDescription;

    bool operator==(const RemoteConfigError&) const = default;
};

struct RemoteConfigSettings {
    Duration minimumFetchInterval = std::chrono::hours(12);
    Duration fetchTimeout = std::chrono::seconds(60);
};

// Stand-in of the remote-configuration service client. In-app defaults stand for keys the
// service did not send. fetchAndActivate GETs one JSON document, {"entries": {key: value}},
// from the URL the deployment gives, at most once per minimum fetch interval, and activates
// it at once. The activated values, the last fetch time and what was fetched are kept in one
// file (in the app-group container) so the next run starts from them. Values are kept as
// texts, as the service sends them: numbers, Booleans and arrays are read back from the text.
// Thread-safe; completions run on the given queue. Create it with make_shared.
class RemoteConfig : public std::enable_shared_from_this<RemoteConfig> {
public:
    using FetchCompletion = std::function<void(RemoteConfigFetchAndActivateStatus, std::optional<RemoteConfigError>)>;

    RemoteConfig(std::string documentUrl, std::shared_ptr<HttpTransportProtocol> transport,
                 std::shared_ptr<DispatchQueueProtocol> completionQueue, std::shared_ptr<const ClockProtocol> clock,
                 std::optional<std::filesystem::path> storageFile);

    // The client the app uses; empty until the composition root sets one.
    static std::shared_ptr<RemoteConfig> shared();
    static void setShared(std::shared_ptr<RemoteConfig> client);

    // A JSON object; texts stay texts, other values are kept as their JSON text.
    void setDefaults(const JsonValue& defaults);
    void setConfigSettings(RemoteConfigSettings settings);
    RemoteConfigSettings configSettings() const;

    void fetchAndActivate(FetchCompletion completion);

    RemoteConfigValue configValue(std::string_view key) const;
    // Keys of one source, ascending.
    std::vector<std::string> allKeys(RemoteConfigSource source) const;
    std::optional<Date> lastFetchTime() const;
    // Requests sent to the service so far (throttled calls send none).
    std::size_t fetchRequestCount() const;

    static std::string textOf(const JsonValue& value);

private:
    void load();
    void persistLocked() const;
    void finishFetch(HttpResult result, const FetchCompletion& completion);

    std::string m_documentUrl;
    std::shared_ptr<HttpTransportProtocol> m_transport;
    std::shared_ptr<DispatchQueueProtocol> m_completionQueue;
    std::shared_ptr<const ClockProtocol> m_clock;
    std::optional<std::filesystem::path> m_storageFile;

    mutable std::mutex m_mutex;
    JsonHolder m_defaults;
    JsonHolder m_activated;
    std::optional<Date> m_lastFetchTime;
    RemoteConfigSettings m_settings;
    std::size_t m_fetchRequestCount = 0;
};

}  // namespace platform
