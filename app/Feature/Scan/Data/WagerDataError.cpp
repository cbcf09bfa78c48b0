/*
 * Gives a ticket-check failure a short text for the logs, identical to its enumerator's name.
 */
#include "app/Feature/Scan/Data/WagerDataError.h"

namespace quorva {

std::string_view describe(WagerDataError error) {
    switch (error) {
        case WagerDataError::noInternet: return "noInternet";
        case WagerDataError::malformedJson: return "malformedJson";
        case WagerDataError::apiStatus: return "apiStatus";
        case WagerDataError::invalidDataMatrixContent: return "invalidDataMatrixContent";
        case WagerDataError::keyNotFound: return "keyNotFound";
        case WagerDataError::emptyResponse: return "emptyResponse";
    }
    // Reached only by a value cast from outside the enumerators; without it such a call would
    // return nothing.
    return "unknown";
}

}  // namespace quorva
