#pragma once

#include "app/Data/Source/Sqlite/InfoDataModel.h"

#include <optional>

namespace quorva {

class InfoRepositoryProtocol {
public:
    virtual ~InfoRepositoryProtocol() = default;
    // The cached record, else one read from the offer database (kept when the read succeeds).
    virtual std::optional<InfoDataModel> infoData() = 0;
    // Forgets the cached record; called after each new offer database.
    virtual void clearInfoData() = 0;
};

}  // namespace quorva
