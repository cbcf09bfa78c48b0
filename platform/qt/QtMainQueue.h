#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"

class QObject;

namespace platform {

// The main queue of the app: work runs on the thread of the QCoreApplication, from its
// event loop. Any thread may submit. Create it once the application object exists and
// destroy it on the main thread; work still pending then is dropped.
class QtMainQueue final : public DispatchQueueProtocol {
public:
    QtMainQueue();
    ~QtMainQueue() override;

    QtMainQueue(const QtMainQueue&) = delete;
    QtMainQueue& operator=(const QtMainQueue&) = delete;

    void async(Work work) override;
    // A single-shot timer on the main thread; deadlines are read on the steady clock.
    void asyncAfter(TimePoint deadline, Work work) override;
    TimePoint now() const override;

private:
    // Lives in the main thread; work is delivered through it, so pending work goes with it.
    QObject* m_context = nullptr;
};

}  // namespace platform
