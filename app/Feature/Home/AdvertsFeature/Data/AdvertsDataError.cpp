/*
 * Gives each feed error its enumerator's name as text, and an empty text for a value outside the
 * enum.
 */
#include "app/Feature/Home/AdvertsFeature/Data/AdvertsDataError.h"

namespace quorva {

std::string_view description(AdvertsDataError error) {
    switch (error) {
    case AdvertsDataError::noInternet: return "noInternet";
    case AdvertsDataError::malformedJson: return "malformedJson";
    case AdvertsDataError::apiStatus: return "apiStatus";
    }
    return "";
}

}  // namespace quorva
