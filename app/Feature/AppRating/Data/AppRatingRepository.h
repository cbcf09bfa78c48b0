/*
 * Declares the store behind the rating rule, with its keys next to the accessors that use them.
 * The object holds no values of its own, so what it returns depends on the data source it is
 * given.
 */
#pragma once

#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"
#include "app/Feature/AppRating/Domain/AppRatingRepositoryProtocol.h"

#include <memory>

namespace quorva {

// The rating counters in the standard user defaults.
class AppRatingRepository final : public AppRatingRepositoryProtocol {
public:
    // The keys name values already saved on devices: renaming one would make the app read that
    // value as absent, for example a session count of 12 would start again from 0.
    static constexpr const char* kSessionNumberKey = "sessionNumberKey";
    static constexpr const char* kFirstLaunchApplicationDateKey = "firstLaunchApplicationDateKey";
    static constexpr const char* kLastBetWonDateKey = "lastBetWonDateKey";
    static constexpr const char* kLastDatePopupShownKey = "lastDatePopupShownKey";
    static constexpr const char* kAppHasCrashedKey = "appHasCrashedKey";

    explicit AppRatingRepository(std::shared_ptr<UserDefaultsDataSourceProtocol> dataSource);

    std::int64_t sessionNumber() const override;
    void setSessionNumber(std::int64_t value) override;
    std::optional<platform::Date> firstLaunchApplicationDate() const override;
    void setFirstLaunchApplicationDate(std::optional<platform::Date> date) override;
    std::optional<platform::Date> lastBetWonDate() const override;
    void setLastBetWonDate(std::optional<platform::Date> date) override;
    std::optional<platform::Date> lastDatePopupShown() const override;
    void setLastDatePopupShown(std::optional<platform::Date> date) override;
    bool appHasCrashed() const override;
    void setAppHasCrashed(bool hasCrashed) override;

private:
    // Shared, and used by each accessor without a null check, so it must be set at construction.
    std::shared_ptr<UserDefaultsDataSourceProtocol> m_dataSource;
};

}  // namespace quorva
