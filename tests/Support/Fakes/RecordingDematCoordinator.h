#pragma once

#include "app/Feature/Deruv/DematFeature/Presentation/DematCoordinatorProtocol.h"

namespace quorva::test {

// Counts the area's closings, the one thing its container asks of it.
class RecordingDematCoordinator final : public DematCoordinatorProtocol {
public:
    void navigate(const DematCoordinatorDestination&) override {}
    void popToRoot() override {}
    void close() override { ++closes; }
    int closes = 0;
};

}  // namespace quorva::test
