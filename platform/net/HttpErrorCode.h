#pragma once

#include <string_view>

namespace platform {

// Failure codes of HTTP exchanges, numbered as the URL-loading system numbers them, since
// callers recognise a time-out by -1001 and send the codes on to analytics.
namespace HttpErrorCode {
inline constexpr int unknown = -1;
inline constexpr int cancelled = -999;
inline constexpr int badURL = -1000;
inline constexpr int timedOut = -1001;
inline constexpr int unsupportedURL = -1002;
inline constexpr int cannotFindHost = -1003;
inline constexpr int cannotConnectToHost = -1004;
inline constexpr int networkConnectionLost = -1005;
inline constexpr int httpTooManyRedirects = -1007;
inline constexpr int notConnectedToInternet = -1009;
inline constexpr int badServerResponse = -1011;
inline constexpr int dataLengthExceedsMaximum = -1103;
inline constexpr int secureConnectionFailed = -1200;
inline constexpr int serverCertificateUntrusted = -1202;
inline constexpr int clientCertificateRejected = -1205;
inline constexpr int clientCertificateRequired = -1206;
inline constexpr int cannotCreateFile = -3000;
inline constexpr int cannotWriteToFile = -3003;

// The user-facing description of a code, in French as the app's users read it. Callers
// match some of these texts (a time-out is "La requête a expiré."), so they are fixed.
std::string_view localizedDescription(int code);
}  // namespace HttpErrorCode

}  // namespace platform
