#pragma once

#include "app/Utils/Helpers/Cancellable.h"

#include "platform/net/HttpTask.h"

#include <memory>

namespace quorva {

// Wraps the transport's task; cancelling asks the task to end and remembers it.
class CancellableProxy final : public Cancellable {
public:
    explicit CancellableProxy(std::shared_ptr<platform::HttpTask> task) : m_task(std::move(task)) {}

    bool isCancelled() const override { return m_cancelled; }
    void cancel() override {
        m_cancelled = true;
        if (m_task) {
            m_task->cancel();
        }
    }

private:
    std::shared_ptr<platform::HttpTask> m_task;
    bool m_cancelled = false;
};

}  // namespace quorva
