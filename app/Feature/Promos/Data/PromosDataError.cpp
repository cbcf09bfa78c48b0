/*
 * Gives each promotions error its own name as text.
 */
#include "app/Feature/Promos/Data/PromosDataError.h"

namespace quorva {

std::string_view description(PromosDataError error) {
    switch (error) {
    case PromosDataError::noInternet: return "noInternet";
    case PromosDataError::malformedJson: return "malformedJson";
    case PromosDataError::apiStatus: return "apiStatus";
    }
    // Reached only by a value outside the three enumerators.
    return "";
}

}  // namespace quorva
