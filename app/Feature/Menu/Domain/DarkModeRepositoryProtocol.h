/*
 * Interface for reading and saving the appearance choice as a typed setting rather than its raw
 * number.
 */
#pragma once

#include "app/Feature/Menu/Domain/DarkModeSetting.h"

namespace quorva {

// The stored appearance choice.
class DarkModeRepositoryProtocol {
public:
    virtual ~DarkModeRepositoryProtocol() = default;
    virtual DarkModeSetting getDarkModeSetting() const = 0;
    virtual void save(DarkModeSetting setting) = 0;
};

}  // namespace quorva
