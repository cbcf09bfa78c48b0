#pragma once

#include "app/Feature/Tracking/Service/BatchServiceProtocol.h"
#include "app/Utils/Push/PushTagCollectionProtocol.h"

#include <functional>
#include <memory>

namespace quorva {

// The live-score choices' tag collections, written through the push service.
class BatchPushTagCollection final : public PushTagCollectionProtocol {
public:
    explicit BatchPushTagCollection(std::shared_ptr<BatchServiceProtocol> batchService)
        : m_batchService([batchService] { return batchService; }) {}
    // The push service of the moment: it exists only while push adaptation is accepted, and
    // without it nothing is kept.
    explicit BatchPushTagCollection(std::function<std::shared_ptr<BatchServiceProtocol>()> batchService)
        : m_batchService(std::move(batchService)) {}

    void addTags(const std::set<std::string>& tags, std::string_view collection) override {
        if (const auto batch = m_batchService()) batch->addTags(tags, std::string(collection));
    }
    void removeTags(const std::set<std::string>& tags, std::string_view collection) override {
        if (const auto batch = m_batchService()) batch->removeTags(tags, std::string(collection));
    }

private:
    std::function<std::shared_ptr<BatchServiceProtocol>()> m_batchService;
};

}  // namespace quorva
