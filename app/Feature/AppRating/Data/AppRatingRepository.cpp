/*
 * Stores what the rating rule reads as five separate entries of one user defaults data source.
 * Each getter and setter pair shares a key constant and goes straight to the source, with no
 * cached copy in between. AppRatingUseCase reads these values to decide on a proposal and resets
 * three of them after one.
 */
#include "app/Feature/AppRating/Data/AppRatingRepository.h"

namespace quorva {

AppRatingRepository::AppRatingRepository(std::shared_ptr<UserDefaultsDataSourceProtocol> dataSource)
    : m_dataSource(std::move(dataSource)) {}

std::int64_t AppRatingRepository::sessionNumber() const { return m_dataSource->integerForKey(kSessionNumberKey); }

void AppRatingRepository::setSessionNumber(std::int64_t value) { m_dataSource->set(value, kSessionNumberKey); }

std::optional<platform::Date> AppRatingRepository::firstLaunchApplicationDate() const {
    return m_dataSource->dateForKey(kFirstLaunchApplicationDateKey);
}

// The optional is handed over as it is, so clearing a date takes this same call with none.
void AppRatingRepository::setFirstLaunchApplicationDate(std::optional<platform::Date> date) {
    m_dataSource->set(date, kFirstLaunchApplicationDateKey);
}

std::optional<platform::Date> AppRatingRepository::lastBetWonDate() const {
    return m_dataSource->dateForKey(kLastBetWonDateKey);
}

void AppRatingRepository::setLastBetWonDate(std::optional<platform::Date> date) {
    m_dataSource->set(date, kLastBetWonDateKey);
}

std::optional<platform::Date> AppRatingRepository::lastDatePopupShown() const {
    return m_dataSource->dateForKey(kLastDatePopupShownKey);
}

void AppRatingRepository::setLastDatePopupShown(std::optional<platform::Date> date) {
    m_dataSource->set(date, kLastDatePopupShownKey);
}

bool AppRatingRepository::appHasCrashed() const { return m_dataSource->boolForKey(kAppHasCrashedKey); }

// The flag stays as written: didShowRatingPopup does not reset it.
void AppRatingRepository::setAppHasCrashed(bool hasCrashed) { m_dataSource->set(hasCrashed, kAppHasCrashedKey); }

}  // namespace quorva
