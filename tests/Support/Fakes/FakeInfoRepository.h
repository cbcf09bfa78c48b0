#pragma once

#include "app/Data/Source/Sqlite/InfoRepositoryProtocol.h"

#include <functional>
#include <optional>

namespace quorva::test {

// The offer database's info row as the test sets it; none until then.
class FakeInfoRepository final : public InfoRepositoryProtocol {
public:
    std::optional<InfoDataModel> infoData() override { return record; }
    void clearInfoData() override {
        record.reset();
        if (onClear) onClear();
    }
    std::optional<InfoDataModel> record;
    // Called on each clear, so a test can log it beside its other follow-ups.
    std::function<void()> onClear;
};

}  // namespace quorva::test
