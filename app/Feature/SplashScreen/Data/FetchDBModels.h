#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Url.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    // The extracted file is no sound SQLite database, lacks a table or column the app reads, or
    // none of its index statements ran.
    createIndexes,
    // The answer's status was outside 200 to 399.
    apiStatus,
};

// The case's name, as the start-up chain writes it in its log line.
std::string_view description(FetchDBDataError error);

// One download: whether the file changed (its archive already extracted when it did).
struct FetchDBDataModel {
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

// Bounds of one database download and installation: a server that sends more, or for longer,
// is refused rather than filling the disk or holding the update forever.
struct FetchDBLimits {
    std::uint64_t maxArchiveBytes = 256ull * 1024 * 1024;
    std::uint64_t maxDatabaseBytes = 1024ull * 1024 * 1024;
    platform::Duration downloadDeadline = std::chrono::minutes(10);
};

// The tables of a database, each with the columns the app's queries read in it.
using FetchDBRequiredSchema = std::vector<std::pair<std::string, std::vector<std::string>>>;

}  // namespace quorva
