#pragma once

namespace quorva {

class DebugUseCaseProtocol {
public:
    virtual ~DebugUseCaseProtocol() = default;
    virtual void sendCrashlyticsLogs() = 0;
};

// Records a test error in the crash reporter, so support can see that reports arrive.
class DebugUseCase final : public DebugUseCaseProtocol {
public:
    void sendCrashlyticsLogs() override;
};

}  // namespace quorva
