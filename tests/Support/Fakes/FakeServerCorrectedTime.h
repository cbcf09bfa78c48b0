#pragma once

#include "app/Data/Source/Store/ServerCorrectedTimeProtocol.h"

#include <vector>

namespace quorva::test {

// No server time until the test sets an offset; arrive() also runs what waited for it.
class FakeServerCorrectedTime final : public ServerCorrectedTimeProtocol {
public:
    std::optional<platform::Duration> knownTimeDelta() const override { return timeDelta; }
    void whenTimeDeltaKnown(std::function<void()> action) const override {
        if (timeDelta) {
            action();
        } else {
            m_waiting.push_back(std::move(action));
        }
    }
    void arrive(platform::Duration delta) {
        timeDelta = delta;
        auto waiting = std::move(m_waiting);
        m_waiting.clear();
        for (auto& action : waiting) action();
    }
    std::optional<platform::Duration> timeDelta;

private:
    mutable std::vector<std::function<void()>> m_waiting;
};

}  // namespace quorva::test
