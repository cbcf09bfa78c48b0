/*
 * Tells whether the previous run ended in a crash, asking the crash reporter anew at each call,
 * behind an interface that can be implemented without it.
 */
#pragma once

#include "platform/sdk/CrashReporter.h"

namespace quorva {

class CrashlyticsServiceProtocol {
public:
    virtual ~CrashlyticsServiceProtocol() = default;
    virtual bool didCrashDuringPreviousExecution() const = 0;
};

// The crash reporter's answer about the previous run.
class CrashlyticsService final : public CrashlyticsServiceProtocol {
public:
    explicit CrashlyticsService(const platform::CrashReporter& reporter = platform::CrashReporter::shared())
        : m_reporter(reporter) {}

    bool didCrashDuringPreviousExecution() const override { return m_reporter.didCrashDuringPreviousExecution(); }

private:
    // A reference, not a copy: the reporter passed in must outlive this service.
    const platform::CrashReporter& m_reporter;
};

}  // namespace quorva
