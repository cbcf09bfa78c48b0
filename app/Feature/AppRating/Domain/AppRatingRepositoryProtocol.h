#pragma once

#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>

namespace quorva {

// The counters the rating proposal is decided on, kept across launches and updates. Absent
// values read 0, none and false; writing none into a date removes it.
class AppRatingRepositoryProtocol {
public:
    virtual ~AppRatingRepositoryProtocol() = default;

    virtual std::int64_t sessionNumber() const = 0;
    virtual void setSessionNumber(std::int64_t value) = 0;
    virtual std::optional<platform::Date> firstLaunchApplicationDate() const = 0;
    virtual void setFirstLaunchApplicationDate(std::optional<platform::Date> date) = 0;
    virtual std::optional<platform::Date> lastBetWonDate() const = 0;
    virtual void setLastBetWonDate(std::optional<platform::Date> date) = 0;
    virtual std::optional<platform::Date> lastDatePopupShown() const = 0;
    virtual void setLastDatePopupShown(std::optional<platform::Date> date) = 0;
    virtual bool appHasCrashed() const = 0;
    virtual void setAppHasCrashed(bool hasCrashed) = 0;
};

}  // namespace quorva
