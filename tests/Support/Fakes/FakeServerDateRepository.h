#pragma once

#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"
#include "platform/core/Clock.h"

#include <chrono>
#include <memory>

namespace quorva::test {

// Server time = the manual clock's date plus a delta the test sets; never asks a server.
class FakeServerDateRepository final : public ServerDateRepositoryProtocol {
public:
    explicit FakeServerDateRepository(std::shared_ptr<const platform::ClockProtocol> clock) : m_clock(std::move(clock)) {}

    double timeDelta() const override { return delta; }
    std::shared_ptr<platform::HttpTask> retrieveServerTime(std::function<void(ServerDateResult)>) override {
        return nullptr;
    }
    platform::Date serverNow() const override {
        return m_clock->date() + std::chrono::duration_cast<platform::Date::duration>(std::chrono::duration<double>(delta));
    }

    double delta = 0;

private:
    std::shared_ptr<const platform::ClockProtocol> m_clock;
};

}  // namespace quorva::test
