/*
 * Puts a small interface in front of the push service for reading and writing the custom user id;
 * nothing is cached here, so each read asks the service.
 */
#pragma once

#include "app/Feature/Tracking/Service/BatchServiceProtocol.h"

#include <memory>
#include <optional>
#include <string>

namespace quorva {

class BatchIdentifierRepositoryProtocol {
public:
    virtual ~BatchIdentifierRepositoryProtocol() = default;
    virtual std::optional<std::string> customUserId() const = 0;
    virtual void setCustomUserId(std::optional<std::string> identifier) = 0;
};

// The push profile's custom user id (the forum account).
class BatchIdentifierRepository final : public BatchIdentifierRepositoryProtocol {
public:
    explicit BatchIdentifierRepository(std::shared_ptr<BatchServiceProtocol> batchService)
        : m_batchService(std::move(batchService)) {}

    std::optional<std::string> customUserId() const override { return m_batchService->customUserId(); }
    // An empty optional is passed on to the service as it is.
    void setCustomUserId(std::optional<std::string> identifier) override {
        m_batchService->setCustomUserId(std::move(identifier));
    }

private:
    // Must not be null, since both methods call through it without a check.
    std::shared_ptr<BatchServiceProtocol> m_batchService;
};

}  // namespace quorva
