#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorva {

// What the hits of a boosted odds say about it.
struct BoostedOddsTrackingData {
    std::string sport;
    std::string competition;
    std::string marketType;
    // The number of its lines.
    std::int64_t offersCount = 0;

    bool operator==(const BoostedOddsTrackingData&) const = default;
};

// Where a boosted odds went into or out of the cart.
enum class BoostedOddsTrackingPage {
    home,
    openBets,
    match,
    sport,
    boostedOdds,
    cartTrash,
    cartTrashAll,
    favorites,
};

// The page text the hits carry.
constexpr std::string_view trackingText(BoostedOddsTrackingPage page) {
    switch (page) {
    case BoostedOddsTrackingPage::home: return "homepage";
    case BoostedOddsTrackingPage::openBets: return "paris_ouverts";
    case BoostedOddsTrackingPage::match: return "page_match";
    case BoostedOddsTrackingPage::sport: return "page_sport";
    case BoostedOddsTrackingPage::boostedOdds: return "cotes_boostees";
    case BoostedOddsTrackingPage::cartTrash: return "cart_trash_panier";
    case BoostedOddsTrackingPage::cartTrashAll: return "cart_trash_all_panier";
    case BoostedOddsTrackingPage::favorites: return "mes_favoris";
    }
    return "";
}

}  // namespace quorva
