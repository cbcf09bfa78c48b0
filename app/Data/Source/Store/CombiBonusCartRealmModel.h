/*
 * Holds the boosted-odds cart as an id, a date and a list of bets; stakes are kept per bet, not
 * here.
 */
#pragma once

#include "app/Data/Source/Store/CombiBonusCartBetRealmModel.h"
#include "app/Data/Source/Store/UuidRealmObject.h"
#include "platform/core/Clock.h"
#include "platform/objectstore/ObjectClass.h"
#include "platform/objectstore/StoreValue.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The boosted-odds cart.
struct CombiBonusCartRealmModel {
    std::string id = UuidRealmObject::makeId();
    std::vector<CombiBonusCartBetRealmModel> betList;
    // Read from the clock at each default construction; the full constructor keeps the date it is
    // given.
    platform::Date creationDate = std::chrono::system_clock::now();

    CombiBonusCartRealmModel() = default;
    CombiBonusCartRealmModel(
        std::string id, std::vector<CombiBonusCartBetRealmModel> betList, platform::Date creationDate);

    static const platform::ObjectClass& objectClass();
    // The id and date count as well as the bets.
    bool operator==(const CombiBonusCartRealmModel&) const = default;
};

}  // namespace quorva
