/*
 * Holds a way to get the push service and not the service itself, so each read or write goes by
 * whether there is one at that moment.
 */
#pragma once

#include "app/Feature/ForumNotifications/Data/ForumNotificationsDataSourceProtocol.h"
#include "app/Feature/Tracking/Service/BatchServiceProtocol.h"

#include <functional>
#include <memory>

namespace quorva {

class ForumNotificationsDataSource final : public ForumNotificationsDataSourceProtocol {
public:
    // Shared by the write and the read, which must name the same attribute.
    static constexpr const char* kIsOptinForumKey = "is_optin_forum";

    // The push service exists only while push adaptation is accepted.
    explicit ForumNotificationsDataSource(std::function<std::shared_ptr<BatchServiceProtocol>()> batchService)
        : m_batchService(std::move(batchService)) {}

    void setForumNotifications(bool isOptin) override;
    void getForumNotifications(std::function<void(bool)> completion) override;

private:
    // May be empty or return null: both count as no service.
    std::function<std::shared_ptr<BatchServiceProtocol>()> m_batchService;
};

}  // namespace quorva
