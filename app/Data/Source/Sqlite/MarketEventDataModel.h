/*
 * A plain value record of one market, compared field by field: OfferEventListMapper::add() fills
 * it from a list row without outcomes, and finish() attaches those afterwards, matched by
 * marketId.
 */
#pragma once

#include "app/Data/Source/Sqlite/OutComeDataModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// One market of an offer event with its outcomes.
struct MarketEventDataModel {
    std::int64_t marketId = 0;
    std::int64_t index = 0;
    std::string lib;
    std::int64_t pos = 0;
    std::int64_t templateId = 0;
    std::string pariType;
    std::optional<std::string> pariTypeDescription;
    std::int64_t pariTypeId = 0;
    std::string handicap;
    std::vector<OutComeDataModel> outcomes;
    bool isBoostEnabled = false;
    bool isNew = false;

    bool operator==(const MarketEventDataModel&) const = default;
};

}  // namespace quorva
