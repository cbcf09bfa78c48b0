#pragma once

#include "app/Feature/Tracking/Service/BatchServiceProtocol.h"
#include "app/Utils/Push/PushTagCollectionProtocol.h"

#include <memory>

namespace quorva {

// The live-score choices' tag collections, written through the push service.
class BatchPushTagCollection final : public PushTagCollectionProtocol {
public:
    explicit BatchPushTagCollection(std::shared_ptr<BatchServiceProtocol> batchService)
        : m_batchService(std::move(batchService)) {}

    void addTags(const std::set<std::string>& tags, std::string_view collection) override {
        m_batchService->addTags(tags, std::string(collection));
    }
    void removeTags(const std::set<std::string>& tags, std::string_view collection) override {
        m_batchService->removeTags(tags, std::string(collection));
    }

private:
    std::shared_ptr<BatchServiceProtocol> m_batchService;
};

}  // namespace quorva
