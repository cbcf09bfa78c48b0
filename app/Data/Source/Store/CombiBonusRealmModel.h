/*
 * Holds one boosted combination as plain values. Competition and sport are kept as integers, not
 * links, so this object does not count as a reference that would keep a stored competition alive.
 */
#pragma once

#include "platform/core/Clock.h"
#include "platform/objectstore/ObjectClass.h"
#include "platform/objectstore/StoreValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// Snapshot of a boosted combination of the offer.
struct CombiBonusRealmModel {
    // Primary key in the schema. A default-constructed object carries -1 here, so a real value has
    // to be set for it to be identifiable.
    std::int64_t marketBonusId = -1;
    platform::Date finTs{};
    std::int64_t bonusPer = -1;
    double coteBefore = -1.0;
    double coteAfter = -1.0;
    std::int64_t tendance = -1;
    std::int64_t compRef = -1;
    std::int64_t sportRef = -1;
    std::int64_t indexList = -1;
    std::int64_t marketTypeId = -1;
    std::string marketTypeLabel;

    CombiBonusRealmModel() = default;
    CombiBonusRealmModel(
        std::int64_t marketBonusId, platform::Date finTs, std::int64_t bonusPer, double coteBefore,
        double coteAfter, std::int64_t tendance, std::int64_t compRef, std::int64_t sportRef,
        std::int64_t indexList, std::int64_t marketTypeId, std::string marketTypeLabel);

    static const platform::ObjectClass& objectClass();
    // Compares field by field, with the two doubles matched exactly and no tolerance.
    bool operator==(const CombiBonusRealmModel&) const = default;
};

}  // namespace quorva
