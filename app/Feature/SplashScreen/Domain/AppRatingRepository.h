/*
 * Stores the app-rating values in the user defaults, one fixed key per value. The repository holds
 * no copy, so a read goes to the data source and a write is handed on at once.
 */
#pragma once

#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"

#include <cstdint>
#include <memory>

namespace quorva {

// The app-rating values the splash screen writes when the start-up ends.
class AppRatingRepositoryProtocol {
public:
    virtual ~AppRatingRepositoryProtocol() = default;
    virtual void setFirstLaunchApplicationDate(platform::Date date) = 0;
    virtual void setAppHasCrashed(bool hasCrashed) = 0;
    virtual std::int64_t sessionNumber() const = 0;
    // Replaces the number and does not add to it: to count a session the caller reads
    // sessionNumber and writes back the sum, and CheckVersionUseCase writes 0 to start again.
    virtual void setSessionNumber(std::int64_t value) = 0;
};

// Over the standard user defaults.
class AppRatingRepository final : public AppRatingRepositoryProtocol {
public:
    // These keys identify values already stored on devices; after a rename the old values would no
    // longer be found.
    static constexpr const char* kFirstLaunchApplicationDateKey = "firstLaunchApplicationDateKey";
    static constexpr const char* kAppHasCrashedKey = "appHasCrashedKey";
    static constexpr const char* kSessionNumberKey = "sessionNumberKey";

    explicit AppRatingRepository(std::shared_ptr<UserDefaultsDataSourceProtocol> dataSource)
        : m_dataSource(std::move(dataSource)) {}

    void setFirstLaunchApplicationDate(platform::Date date) override {
        m_dataSource->set(std::optional<platform::Date>(date), kFirstLaunchApplicationDateKey);
    }
    void setAppHasCrashed(bool hasCrashed) override { m_dataSource->set(hasCrashed, kAppHasCrashedKey); }
    std::int64_t sessionNumber() const override { return m_dataSource->integerForKey(kSessionNumberKey); }
    void setSessionNumber(std::int64_t value) override { m_dataSource->set(value, kSessionNumberKey); }

private:
    std::shared_ptr<UserDefaultsDataSourceProtocol> m_dataSource;
};

}  // namespace quorva
