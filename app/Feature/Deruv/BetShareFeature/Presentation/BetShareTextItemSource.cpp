/*
 * Offers one fixed text, as the placeholder and for posts to two social services.
 */
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareTextItemSource.h"

#include "app/Utils/Resources/R.h"

namespace quorva {

std::string BetShareTextItemSource::placeholderItem() const { return R::string::betShare::shareActivityText(); }

// With no activity type the optional equals neither value, so no text is given.
std::optional<std::string> BetShareTextItemSource::item(std::optional<ShareActivityType> activityType) const {
    if (activityType == ShareActivityType::postToTwitter || activityType == ShareActivityType::postToFacebook) {
        return R::string::betShare::shareActivityText();
    }
    return std::nullopt;
}

}  // namespace quorva
