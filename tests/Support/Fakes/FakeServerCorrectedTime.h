#pragma once

#include "app/Data/Source/Store/ServerCorrectedTimeProtocol.h"

namespace quorva::test {

// No server time until the test sets an offset.
class FakeServerCorrectedTime final : public ServerCorrectedTimeProtocol {
public:
    std::optional<platform::Duration> knownTimeDelta() const override { return timeDelta; }
    std::optional<platform::Duration> timeDelta;
};

}  // namespace quorva::test
