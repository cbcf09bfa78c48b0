#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/net/HttpTransportProtocol.h"
#include "platform/storage/KeyValueStore.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorva::widgets {

// What the widgets read and where their clicks go.
struct WidgetsEnvironment {
    // The app-group container, asked at each access.
    std::function<std::optional<std::filesystem::path>()> container;
    // The app group's preferences, where the app keeps the top-events address; null without.
    std::function<std::shared_ptr<platform::KeyValueStore>()> sharedDefaults;
    // The default top-events address is on this host.
    std::string backendBaseUrl;
    std::shared_ptr<platform::HttpTransportProtocol> transport;
    std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
    // Opens the app on a link.
    std::function<void(const std::string& link)> openLink;
};

}  // namespace quorva::widgets
