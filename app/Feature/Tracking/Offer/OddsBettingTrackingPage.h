#pragma once

#include <optional>
#include <string>

namespace quorva {

// The offer screen an outcome tap came from, as the cart hits name it.
enum class OddsBettingTrackingPage {
    homepage,
    parisOuverts,
    pageMatch,
    pageSport,
    cotesBoostees,
    cartTrashPanier,
    cartTrashAllPanier,
    mesFavoris,
};

// Where on the page the tap came from, when the page has several blocks.
enum class OddsBettingTrackingChapter { promoHomepage, marketFavoris };

std::string trackingText(OddsBettingTrackingPage page);
// Empty without chapter.
std::string trackingText(const std::optional<OddsBettingTrackingChapter>& chapter);

}  // namespace quorva
