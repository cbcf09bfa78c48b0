#pragma once

#include "app/Data/Source/Sqlite/DBError.h"

#include <string>

namespace quorva {

// The text a failed offer read is logged with.
inline std::string describe(const DBError& error) {
    switch (error.kind) {
        case DBError::Kind::query: return "query error: " + error.message;
        case DBError::Kind::access: return "the offer database cannot be opened";
        case DBError::Kind::elementNotFound: return "element not found";
        case DBError::Kind::cancelled: return "cancelled";
    }
    return {};
}

}  // namespace quorva
