/*
 * Turns the bundled JSON list of sports into data models, or into nothing.
 * getDefaultNotificationsBySport finds the file, checks its size and reads it; decode then parses
 * the text and goes down through decodeSport, decodeType and field. The helpers share one error
 * string: whichever fails first writes the reason there and returns null or nothing, and each
 * caller stops at once. decode wraps that reason in its failure, and
 * getDefaultNotificationsBySport logs it.
 */
#include "app/Feature/LiveNotifications/Data/LiveNotificationsJsonDataSource.h"

#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Resources/R.h"

#include "platform/storage/BoundedJson.h"
#include "platform/storage/Bundle.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace quorva {

namespace {

using Json = platform::JsonValue;

// The value of a required key, or why it is refused.
const Json* field(const Json& object, const char* key, Json::value_t type, std::string& error) {
    // The callers have already checked that the value is an object.
    const auto found = object.find(key);
    if (found == object.end()) {
        error = std::string("key not found: ") + key;
        return nullptr;
    }
    // The parser marks a whole number without a minus sign as unsigned, so comparing types would
    // refuse a sportId of 5. is_number_integer() takes signed and unsigned alike, but not 5.0.
    const bool matches = type == Json::value_t::number_integer ? found->is_number_integer() : found->type() == type;
    if (!matches) {
        error = std::string("type mismatch for key: ") + key;
        return nullptr;
    }
    // The pointer leads into the parsed document and is valid only as long as that lives.
    return &*found;
}

std::optional<LiveNotificationsTypeDataModel> decodeType(const Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "a notification type is not an object";
        return std::nullopt;
    }
    // A lookup runs only when the one before it succeeded, so the error names the first bad key:
    // with "label" missing, "icon" is not looked up and cannot overwrite the message. A non-null
    // last pointer therefore proves the earlier ones.
    const auto* id = field(json, "id", Json::value_t::string, error);
    const auto* label = id ? field(json, "label", Json::value_t::string, error) : nullptr;
    const auto* icon = label ? field(json, "icon", Json::value_t::string, error) : nullptr;
    const auto* enabled = icon ? field(json, "isEnabledByDefault", Json::value_t::boolean, error) : nullptr;
    if (!enabled) return std::nullopt;
    return LiveNotificationsTypeDataModel{id->get<std::string>(), label->get<std::string>(), icon->get<std::string>(),
                                          enabled->get<bool>()};
}

std::optional<LiveNotificationsSportDataModel> decodeSport(const Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "a sport is not an object";
        return std::nullopt;
    }
    const auto* sportId = field(json, "sportId", Json::value_t::number_integer, error);
    const auto* name = sportId ? field(json, "sportName", Json::value_t::string, error) : nullptr;
    const auto* types = name ? field(json, "notifications", Json::value_t::array, error) : nullptr;
    if (!types) return std::nullopt;
    // An unsigned number past the signed range is not a sport id.
    if (sportId->is_number_unsigned() && sportId->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
        // 9223372036854775807 still fits; one more would turn negative in the conversion below.
        error = "sportId out of range";
        return std::nullopt;
    }
    LiveNotificationsSportDataModel sport{sportId->get<std::int64_t>(), name->get<std::string>(), {}};
    // An empty array is accepted and gives a sport without types.
    for (const auto& type : *types) {
        auto decoded = decodeType(type, error);
        if (!decoded) return std::nullopt;
        sport.notifications.push_back(std::move(*decoded));
    }
    return sport;
}

}  // namespace

platform::Result<std::vector<LiveNotificationsSportDataModel>, std::string> LiveNotificationsJsonDataSource::decode(
    std::string_view text) {
    using Decoded = platform::Result<std::vector<LiveNotificationsSportDataModel>, std::string>;
    // Exactly 262144 bytes still pass. The check is repeated here because decode can be called
    // with text that did not come from the file.
    if (text.size() > kMaxFileSize) return Decoded::failure("file larger than " + std::to_string(kMaxFileSize) + " bytes");
    // The expected layout nests four deep, list, sport, "notifications" and type, which leaves
    // room under the limit of 8.
    auto parsed = platform::BoundedJson::parse(text, kMaxDepth);
    if (parsed.isFailure()) return Decoded::failure(parsed.error());
    const Json& json = parsed.value();
    if (!json.is_array()) return Decoded::failure("the top level is not an array");
    std::vector<LiveNotificationsSportDataModel> sports;
    std::string error;
    for (const auto& sport : json) {
        auto decoded = decodeSport(sport, error);
        if (!decoded) return Decoded::failure(error);
        sports.push_back(std::move(*decoded));
    }
    return Decoded::success(std::move(sports));
}

std::optional<std::vector<LiveNotificationsSportDataModel>> LiveNotificationsJsonDataSource::getDefaultNotificationsBySport() const {
    // The bundle is held as a plain pointer, so one given to the constructor must outlive this
    // object.
    const auto& bundle = m_bundle ? *m_bundle : R::hostingBundle();
    const auto path = bundle.pathForResource("notifsBySport", "json");
    // A list that is not in the bundle gives nothing without a log entry; the failures below are
    // logged.
    if (!path) return std::nullopt;
    std::error_code sizeError;
    // With an error code this call reports failure there instead of throwing. Its size is then the
    // largest possible value, which is why the message below looks at sizeError before it speaks
    // of a large file.
    const auto size = std::filesystem::file_size(*path, sizeError);
    std::ifstream file(*path, std::ios::binary);
    if (sizeError || !file || size > kMaxFileSize) {
        DLog::error(LogErrorDomain::liveNotificationsDataFile,
                    "Error while reading JSON file " + (sizeError ? sizeError.message()
                                                      : !file   ? std::string("cannot open the file")
                                                                : "file larger than " + std::to_string(kMaxFileSize) + " bytes"),
                    LogCallSite{__FILE__, "readJSONFile()", static_cast<std::uint32_t>(__LINE__)});
        return std::nullopt;
    }
    // The extra parentheses around the first argument keep this from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto decoded = decode(text);
    if (decoded.isFailure()) {
        DLog::error(LogErrorDomain::liveNotificationsDataDeserialization, "Error while parsing JSON response " + decoded.error(),
                    LogCallSite{__FILE__, "getDefaultNotificationsBySport()", static_cast<std::uint32_t>(__LINE__)});
        return std::nullopt;
    }
    return std::move(decoded).value();
}

}  // namespace quorva
