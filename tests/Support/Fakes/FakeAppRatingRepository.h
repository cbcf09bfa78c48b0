/*
 * Stores the rating values and logs each setter call, so a test can check both the final state and
 * the order of the writes. Every setter stores its value first and then goes through one private
 * helper, which appends the setter's name and tells the listener. Assigning the public fields
 * directly prepares a state without logging anything.
 */
#pragma once

#include "app/Feature/AppRating/Domain/AppRatingRepositoryProtocol.h"

#include <functional>
#include <string>
#include <vector>

namespace quorva::test {

// The rating counters in memory; each write is also kept by name, in order.
class FakeAppRatingRepository final : public AppRatingRepositoryProtocol {
public:
    std::int64_t sessionNumber() const override { return session; }
    void setSessionNumber(std::int64_t value) override {
        session = value;
        // Logged after the store, so a listener that reads the session number back sees the new
        // value.
        wrote("setSessionNumber");
    }
    std::optional<platform::Date> firstLaunchApplicationDate() const override { return firstLaunch; }
    void setFirstLaunchApplicationDate(std::optional<platform::Date> date) override {
        // An empty date clears the stored one and still counts as a write.
        firstLaunch = date;
        wrote("setFirstLaunchApplicationDate");
    }
    std::optional<platform::Date> lastBetWonDate() const override { return lastWon; }
    void setLastBetWonDate(std::optional<platform::Date> date) override {
        lastWon = date;
        wrote("setLastBetWonDate");
    }
    std::optional<platform::Date> lastDatePopupShown() const override { return lastShown; }
    void setLastDatePopupShown(std::optional<platform::Date> date) override {
        lastShown = date;
        wrote("setLastDatePopupShown");
    }
    bool appHasCrashed() const override { return crashed; }
    void setAppHasCrashed(bool hasCrashed) override {
        crashed = hasCrashed;
        wrote("setAppHasCrashed");
    }

    std::int64_t session = 0;
    std::optional<platform::Date> firstLaunch;
    std::optional<platform::Date> lastWon;
    std::optional<platform::Date> lastShown;
    bool crashed = false;
    std::vector<std::string> writes;
    // Told of each write as it happens.
    std::function<void(const std::string&)> onWrite;

private:
    void wrote(const std::string& name) {
        writes.push_back(name);
        // The name is already in the log when the listener runs, so it can inspect the writes up
        // to and including this one.
        if (onWrite) onWrite(name);
    }
};

}  // namespace quorva::test
