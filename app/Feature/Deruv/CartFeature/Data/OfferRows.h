#pragma once

#include "app/Data/Source/Sqlite/DBError.h"
#include "app/Utils/Logging/DLog.h"

#include "platform/core/Result.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace quorva {

// The rows of a carts' offer read, or none after logging `message`; `function` is the reading
// operation's name, the one its log record carries.
template <class T>
std::vector<T> rowsOrEmpty(platform::Result<std::vector<T>, DBError> rows, const char* message, const char* function) {
    if (rows.isFailure()) {
        DLog::error(LogErrorDomain::cartDataOfferRefresh, std::string(message),
                    LogCallSite{__FILE__, function, static_cast<std::uint32_t>(__LINE__)});
        return {};
    }
    return std::move(rows).value();
}

// The first row whose key is `key`; none when no row has it.
template <class T, class Key, class KeyOf>
const T* firstWith(const std::vector<T>& rows, const Key& key, KeyOf keyOf) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const T& row) { return keyOf(row) == key; });
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace quorva
