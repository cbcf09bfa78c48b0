#pragma once

#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"
#include "app/Feature/SplashScreen/Domain/CheckVersionUseCase.h"

#include <memory>

namespace quorva {

// The rating facts kept in the standard user defaults. The rating pop-in's rules are not
// built yet; this keeps what the start-up reads and writes.
class AppRatingUseCase final : public AppRatingUseCaseProtocol {
public:
    static constexpr const char* kSessionNumberKey = "sessionNumberKey";
    static constexpr const char* kAppHasCrashedKey = "appHasCrashedKey";
    static constexpr const char* kLastBetWonDateKey = "lastBetWonDateKey";

    explicit AppRatingUseCase(std::shared_ptr<UserDefaultsDataSourceProtocol> dataSource)
        : m_dataSource(std::move(dataSource)) {}

    std::int64_t sessionNumber() const override { return m_dataSource->integerForKey(kSessionNumberKey); }
    void setSessionNumber(std::int64_t value) override { m_dataSource->set(value, kSessionNumberKey); }
    void setAppHasCrashed() override { m_dataSource->set(true, kAppHasCrashedKey); }
    void setLastBetWonDate(platform::Date date) override {
        m_dataSource->set(std::optional<platform::Date>(date), kLastBetWonDateKey);
    }

private:
    std::shared_ptr<UserDefaultsDataSourceProtocol> m_dataSource;
};

}  // namespace quorva
