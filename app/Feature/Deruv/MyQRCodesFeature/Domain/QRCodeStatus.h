#pragma once

namespace quorva {

// The outcome of one code generation at the remote cart service.
enum class QRCodeStatus {
    // A code image and the stored object's identifier came back.
    success,
    // Any other failure: unexpected status, missing body or identifier, unencodable request.
    serverFailure,
    // No answer at all: no connection, time-out.
    networkFailure,
    // Not sent: the deployment's secrets that secure the service are missing or unusable, and
    // no retry can help until they are given.
    secretsMissing,
};

}  // namespace quorva
