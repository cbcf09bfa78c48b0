/*
 * Turns the page and chapter of an outcome tap into fixed tracking texts, with an empty string
 * standing for a missing chapter.
 */
#include "app/Feature/Tracking/Offer/OddsBettingTrackingPage.h"

namespace quorva {

std::string trackingText(OddsBettingTrackingPage page) {
    switch (page) {
        case OddsBettingTrackingPage::homepage: return "homepage";
        case OddsBettingTrackingPage::parisOuverts: return "paris_ouverts";
        case OddsBettingTrackingPage::pageMatch: return "page_match";
        case OddsBettingTrackingPage::pageSport: return "page_sport";
        case OddsBettingTrackingPage::cotesBoostees: return "cotes_boostees";
        case OddsBettingTrackingPage::cartTrashPanier: return "cart_trash_panier";
        case OddsBettingTrackingPage::cartTrashAllPanier: return "cart_trash_all_panier";
        case OddsBettingTrackingPage::mesFavoris: return "mes_favoris";
    }
    // Reached only by a value outside the enumerators, since each of them returns above; a new
    // enumerator needs its own case or it ends up here as an empty text.
    return "";
}

std::string trackingText(const std::optional<OddsBettingTrackingChapter>& chapter) {
    if (!chapter) return "";
    switch (*chapter) {
        case OddsBettingTrackingChapter::promoHomepage: return "promo_homepage";
        case OddsBettingTrackingChapter::marketFavoris: return "market_favoris";
    }
    return "";
}

}  // namespace quorva
