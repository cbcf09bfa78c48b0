/*
 * Builds an error whose message follows from its code alone.
 */
#include "platform/net/HttpError.h"

namespace platform {

HttpError HttpError::withCode(int code, std::string detail) {
    return HttpError{code, std::string(HttpErrorCode::localizedDescription(code)), std::move(detail)};
}

}  // namespace platform
