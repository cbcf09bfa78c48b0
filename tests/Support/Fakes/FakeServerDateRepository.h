#pragma once

#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"
#include "platform/core/Clock.h"

#include <chrono>
#include <memory>

namespace quorva::test {

// Server time the test sets, never asked of a server: a fixed `now`, or the date of the clock
// it follows; either way plus `delta` seconds.
class FakeServerDateRepository final : public ServerDateRepositoryProtocol {
public:
    explicit FakeServerDateRepository(platform::Date fixedNow) : now(fixedNow) {}
    explicit FakeServerDateRepository(std::shared_ptr<const platform::ClockProtocol> clock) : m_clock(std::move(clock)) {}

    double timeDelta() const override { return delta; }
    std::shared_ptr<platform::HttpTask> retrieveServerTime(std::function<void(ServerDateResult)>) override {
        return nullptr;
    }
    platform::Date serverNow() const override {
        return (m_clock ? m_clock->date() : now) +
               std::chrono::duration_cast<platform::Date::duration>(std::chrono::duration<double>(delta));
    }

    platform::Date now{};
    double delta = 0;

private:
    std::shared_ptr<const platform::ClockProtocol> m_clock;
};

}  // namespace quorva::test
