#pragma once

#include "app/Feature/Tracking/Service/BatchServiceProtocol.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace quorva {

// The live-score choices kept in the push profile of the installation. Reads answer on the
// push client's thread, once; nothing when the profile holds no such entry.
class LiveNotificationsDataSourceProtocol {
public:
    using BoolCompletion = std::function<void(std::optional<bool>)>;
    using TagsCompletion = std::function<void(std::optional<std::set<std::string>>)>;
    using WriteCompletion = std::function<void(std::optional<BatchServiceError>)>;

    virtual ~LiveNotificationsDataSourceProtocol() = default;
    virtual void getIsOptinLivescore(BoolCompletion completion) = 0;
    // Without a completion a refused write is dropped.
    virtual void setIsOptinLivescore(bool value, WriteCompletion completion) = 0;
    virtual void getOptinSports(TagsCompletion completion) = 0;
    virtual void addOptinSports(const std::set<std::string>& tags) = 0;
    virtual void removeOptinSports(const std::set<std::string>& tags) = 0;
    virtual void getOptinEvents(TagsCompletion completion) = 0;
    virtual void addOptinEvents(const std::set<std::string>& tags) = 0;
    virtual void removeOptinEvents(const std::set<std::string>& tags) = 0;
};

}  // namespace quorva
