#pragma once

#include "app/Data/Source/Sqlite/DBError.h"
#include "app/Data/Source/Sqlite/InfoDataModel.h"

#include "platform/core/Result.h"

namespace quorva {

class InfoDataSourceProtocol {
public:
    virtual ~InfoDataSourceProtocol() = default;
    // The first row of the offer's info table; `query` when the statement fails or the table is empty.
    virtual platform::Result<InfoDataModel, DBError> getInfo() = 0;
};

}  // namespace quorva
