#pragma once

#include "tests/Support/ConfigurationChain.h"
#include "tests/Support/Fakes/FakeHttpTransport.h"

#include <memory>
#include <string>

namespace quorva::test {

// The configuration for unit tests: the real use case over remote values held in memory (the
// in-app defaults and whatever setValue() puts in) and the offer limits in `info`. Its
// client's transport is a fake, so nothing leaves even if a test fetches.
struct InMemoryConfiguration : ConfigurationChain {
    explicit InMemoryConfiguration(const std::string& backendUrl = "https://backend.test/")
        : ConfigurationChain(backendUrl, std::make_shared<FakeHttpTransport>(), std::make_shared<platform::ManualQueue>()) {}

    // The offer database's limits for the test to change, starting from the values the use
    // case reads when the database has none.
    InfoDataModel& offerLimits() {
        if (!info->record) {
            info->record = InfoDataModel{configuration->boostMinimumPrice(), configuration->boostAdditionalWinningLimit(),
                                         configuration->isBoostEnabled(), configuration->betcomponentMinGlobalPrice(),
                                         configuration->betcomponentMaxGlobalPrice(),
                                         configuration->betcomponentMaxPotentialWin()};
        }
        return *info->record;
    }
};

}  // namespace quorva::test
