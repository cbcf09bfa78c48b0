#pragma once

#include <string>

namespace quorva {

// Why a call to the remote cart service failed.
struct ServiceCartDataError {
    enum class Kind {
        apiStatus,      // an answer with an unexpected status (statusCode)
        noInternet,     // no answer at all: no connection, time-out, refused certificate
        malformedJson,  // read-back: the body is not a stored cart
        serialization,  // a body that could not be built or encoded
        emptyResponse,  // post: 201 without body
        noUid,          // post: 201 without a usable "X-Object-Id"
        invalidImage,   // post: 201 whose body is not a PNG of sane size
        missingSecrets, // the deployment's secrets (client certificate, pass phrase) are missing or unusable
    };

    Kind kind = Kind::noInternet;
    int statusCode = 0;  // for apiStatus

    static ServiceCartDataError apiStatus(int statusCode) { return {Kind::apiStatus, statusCode}; }
    static ServiceCartDataError of(Kind kind) { return {kind, 0}; }

    bool operator==(const ServiceCartDataError&) const = default;
};

std::string describe(const ServiceCartDataError& error);

}  // namespace quorva
