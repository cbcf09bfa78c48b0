#pragma once

#include "app/Feature/LiveNotifications/Data/LiveNotificationsDataSourceProtocol.h"

#include <memory>

namespace quorva {

// The live-score entries of the push profile: "is_optin_livescore", "optin_sports" and
// "optin_events". The push service exists only while push adaptation is accepted; without it
// reads find nothing and writes are refused.
class LiveNotificationsDataSource final : public LiveNotificationsDataSourceProtocol {
public:
    static constexpr const char* kIsOptinLivescoreKey = "is_optin_livescore";
    static constexpr const char* kOptinSportsCollection = "optin_sports";
    static constexpr const char* kOptinEventsCollection = "optin_events";

    explicit LiveNotificationsDataSource(std::function<std::shared_ptr<BatchServiceProtocol>()> batch)
        : m_batch(std::move(batch)) {}

    void getIsOptinLivescore(BoolCompletion completion) override;
    void setIsOptinLivescore(bool value, WriteCompletion completion) override;
    void getOptinSports(TagsCompletion completion) override;
    void addOptinSports(const std::set<std::string>& tags) override;
    void removeOptinSports(const std::set<std::string>& tags) override;
    void getOptinEvents(TagsCompletion completion) override;
    void addOptinEvents(const std::set<std::string>& tags) override;
    void removeOptinEvents(const std::set<std::string>& tags) override;

private:
    std::shared_ptr<BatchServiceProtocol> batch() const { return m_batch ? m_batch() : nullptr; }
    void getTags(const char* collection, TagsCompletion completion);
    void editTags(const std::set<std::string>& tags, const char* collection, bool add);

    std::function<std::shared_ptr<BatchServiceProtocol>()> m_batch;
};

}  // namespace quorva
