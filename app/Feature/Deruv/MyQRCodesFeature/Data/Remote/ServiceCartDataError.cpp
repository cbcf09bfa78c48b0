/*
 * Turns a failure into a short text that names its kind; an unexpected status also carries its
 * number, so a 503 reads "apiStatus(503)".
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartDataError.h"

namespace quorva {

std::string describe(const ServiceCartDataError& error) {
    switch (error.kind) {
        case ServiceCartDataError::Kind::apiStatus: return "apiStatus(" + std::to_string(error.statusCode) + ")";
        case ServiceCartDataError::Kind::noInternet: return "noInternet";
        case ServiceCartDataError::Kind::malformedJson: return "malformedJson";
        case ServiceCartDataError::Kind::serialization: return "serialization";
        case ServiceCartDataError::Kind::emptyResponse: return "emptyResponse";
        case ServiceCartDataError::Kind::noUid: return "noUid";
        case ServiceCartDataError::Kind::invalidImage: return "invalidImage";
        case ServiceCartDataError::Kind::missingSecrets: return "missingSecrets";
    }
    // Reached when kind holds a value outside the enumeration. The switch has no default, so
    // compilers can warn when a new kind lacks a case.
    return "unknown";
}

}  // namespace quorva
