#pragma once

#include "app/Utils/Helpers/AppLifecycleObserving.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quorva::test {

// Keeps each activity change ("resign", "active"); given a shared log, also writes it there as
// "observer.<call>", in order with the other fakes' entries.
class RecordingAppLifecycleObserver final : public AppLifecycleObserving {
public:
    RecordingAppLifecycleObserver() = default;
    explicit RecordingAppLifecycleObserver(std::function<void(std::string)> sharedLog) : m_sharedLog(std::move(sharedLog)) {}
    void appWillResignActive() override { record("resign"); }
    void appDidBecomeActive() override { record("active"); }

    std::vector<std::string> calls;

private:
    void record(const std::string& call) {
        calls.push_back(call);
        if (m_sharedLog) m_sharedLog("observer." + call);
    }

    std::function<void(std::string)> m_sharedLog;
};

}  // namespace quorva::test
