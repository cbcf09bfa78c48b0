#pragma once

#include "app/Utils/Configuration/FirebaseRemoteConfigDataError.h"
#include "platform/core/Result.h"
#include "platform/remoteconfig/RemoteConfigValue.h"
#include "platform/storage/JsonValue.h"

#include <functional>
#include <optional>
#include <string_view>

namespace quorva {

class FirebaseRemoteConfigDataSourceProtocol {
public:
    using FetchResult = platform::Result<platform::Unit, FirebaseRemoteConfigDataError>;
    using FetchCompletion = std::function<void(FetchResult)>;

    virtual ~FirebaseRemoteConfigDataSourceProtocol() = default;

    // The completion runs once, on the queue where the client reports.
    virtual void fetchAndActivate(FetchCompletion completion) = 0;
    // The key's value parsed as JSON; absent when it is not JSON.
    virtual std::optional<platform::JsonValue> jsonValue(std::string_view key) const = 0;
    // The client's current value of the key.
    virtual platform::RemoteConfigValue configValue(std::string_view key) const = 0;
};

}  // namespace quorva
