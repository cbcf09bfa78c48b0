#pragma once

#include "app/Data/Source/Sqlite/InfoRepositoryProtocol.h"

#include <optional>

namespace quorva::test {

// The offer database's info row as the test sets it; none until then.
class FakeInfoRepository final : public InfoRepositoryProtocol {
public:
    std::optional<InfoDataModel> infoData() override { return record; }
    void clearInfoData() override { record.reset(); }
    std::optional<InfoDataModel> record;
};

}  // namespace quorva::test
