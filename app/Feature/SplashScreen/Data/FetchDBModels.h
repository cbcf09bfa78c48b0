#pragma once

#include "platform/core/Url.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorva {

// Why a database download or installation did not bring a new database.
enum class FetchDBDataError {
    // The app-group user-defaults suite cannot be opened.
    userDefaults,
    // The answer came while the app was in the background; the update is dropped.
    background,
    // No connection, time-out, transport error.
    network,
    // No app-group container to write the archive into.
    zipPath,
    // No app-group container path to install the database into.
    dbPath,
    // The archive failed to extract, or held something other than the one expected database.
    unzip,
    // The extracted file is no sound SQLite database, or none of its index statements ran.
    createIndexes,
    // The answer's status was outside 200 to 399.
    apiStatus,
};

// The case's name, as the start-up chain writes it in its log line.
std::string_view description(FetchDBDataError error);

// One download: the archive bytes (empty for a 304) and whether the file changed.
struct FetchDBDataModel {
    std::string data;
    bool modified = false;
    // The answer's entity tag; it is kept only once the database it names is installed.
    std::optional<std::string> etag;

    bool operator==(const FetchDBDataModel&) const = default;
};

// What one of the two database downloads asks for.
struct FetchDBRemoteRequest {
    platform::Url sqliteUrl;
    // The user-defaults key holding the entity tag of the installed database.
    std::string sqliteRequestTagKey;
    // Prefix of the technical hit sent when the download fails.
    std::string trackingComponent;
};

}  // namespace quorva
