/*
 * Plain values that carry a mapped slip from the presenter to the view: the grid's details and
 * status, its played lines and the footer shared by their pages.
 */
#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsGridRowUIModels.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsMyBetsTableFooterUIModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// One status serves the whole grid; the view passes the same value to every line's page.
enum class TombraSportsGridStatusUIModel { open, pending, canceled, resulted };

// One played line of a validated slip: its rows and its "correct / entries" count.
struct TombraSportsMyBetsBetUImodel {
    // Identifies the line in the selector and in selectedBetId, so it should be unique within a
    // slip.
    std::string betId;
    std::vector<TombraSportsRowUIModel> rows;
    std::string winnerCount;
    bool operator==(const TombraSportsMyBetsBetUImodel&) const = default;
};

struct TombraSportsMyBetsUIModel {
    std::int64_t gridNumber = 0;
    std::string tombraType;
    // Passed on to the navigation header with the grid number and type; absent when there is none
    // to show.
    std::optional<std::string> pactole;
    std::string validityDate;
    std::vector<TombraSportsMyBetsBetUImodel> bets;
    // A proposal only: the view uses it while it has no selection of its own.
    std::optional<std::string> selectedBetId;
    TombraSportsGridStatusUIModel status = TombraSportsGridStatusUIModel::open;
    std::string deeplink;
    TombraSportsMyBetsTableFooterUIModel tableFooter;
    // Compares member by member, including every line and its rows.
    bool operator==(const TombraSportsMyBetsUIModel&) const = default;
};

}  // namespace quorva
