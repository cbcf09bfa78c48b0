/*
 * Converts a stored cart between its JSON text and the typed model. The two tables pair each
 * enumeration value with its text and serve both directions: decode looks the text up to find the
 * value, encode looks the value up to find the text. The read helpers separate an absent field,
 * which is accepted, from a present one that is wrong, which makes decode stop at the first such
 * field and return the reason. Keys that decode does not ask for are ignored.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartDataModel.h"

#include "platform/storage/BoundedJson.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

namespace quorva {

namespace {

// A new enumeration value needs a row here, and the array size raised with it. Without the row
// decode refuses its text, and rawValue returns an empty view that encode would write as "".
constexpr std::array<std::pair<ServiceCartDataModel::CreatedByApp, std::string_view>, 5> kApps{{
    {ServiceCartDataModel::CreatedByApp::qsznt, "qsznt"},
    {ServiceCartDataModel::CreatedByApp::qszntAndroid, "qsznt_android"},
    {ServiceCartDataModel::CreatedByApp::qszntIos, "qsznt_ios"},
    {ServiceCartDataModel::CreatedByApp::chatbot, "chatbot"},
    {ServiceCartDataModel::CreatedByApp::pronosoft, "pronosoft"},
}};
constexpr std::array<std::pair<ServiceCartDataModel::Status, std::string_view>, 4> kStatuses{{
    {ServiceCartDataModel::Status::pending, "pending"},
    {ServiceCartDataModel::Status::validated, "validated"},
    {ServiceCartDataModel::Status::blocked, "blocked"},
    {ServiceCartDataModel::Status::cancelled, "cancelled"},
}};

// The comparison is exact and case-sensitive: "pending" is found, "Pending" is not.
template <class Enum, std::size_t N>
std::optional<Enum> fromRaw(const std::array<std::pair<Enum, std::string_view>, N>& table, std::string_view text) {
    for (const auto& [value, raw] : table) {
        if (raw == text) return value;
    }
    return std::nullopt;
}

// Reads an optional text field; false when present with another type.
bool readText(const nlohmann::json& object, const char* key, std::optional<std::string>& field) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return true;
    if (!found->is_string()) return false;
    field = found->get<std::string>();
    return true;
}

// False means the field is present but unusable. A missing or null key returns true and leaves the
// field empty; a number fails in readText; a text without a row in the table makes fromRaw return
// nothing, so has_value() gives false.
template <class Enum, std::size_t N>
bool readEnum(const nlohmann::json& object, const char* key, const std::array<std::pair<Enum, std::string_view>, N>& table,
              std::optional<Enum>& field) {
    std::optional<std::string> text;
    if (!readText(object, key, text)) return false;
    if (!text) return true;
    field = fromRaw(table, *text);
    return field.has_value();
}

}  // namespace

std::string_view ServiceCartDataModel::rawValue(CreatedByApp app) {
    for (const auto& [value, raw] : kApps) {
        if (value == app) return raw;
    }
    return {};
}

std::string_view ServiceCartDataModel::rawValue(Status status) {
    for (const auto& [value, raw] : kStatuses) {
        if (value == status) return raw;
    }
    return {};
}

platform::Result<ServiceCartDataModel, std::string> ServiceCartDataModel::decode(std::string_view json) {
    auto parsed = platform::BoundedJson::parse(json);
    if (!parsed) return platform::err("the body is not JSON: " + parsed.error());
    const auto& object = parsed.value();
    if (!object.is_object()) return platform::err(std::string("the body is not a JSON object"));
    ServiceCartDataModel model;
    // Pairs each key with the address of its member, so one loop reads all the plain texts. The
    // pointers refer to the local model, which must stay in place until the loop is done; it is
    // moved out only at the return.
    const std::pair<const char*, std::optional<std::string>*> texts[] = {
        {"datamatrix_content", &model.datamatrixContent},
        {"created_by", &model.createdBy},
        {"created_by_partner", &model.createdByPartner},
        {"created_by_user", &model.createdByUser},
        {"player_id", &model.playerId},
        {"device_type", &model.deviceType},
        {"device_id", &model.deviceId},
        {"device_advertisers_id", &model.deviceAdvertisersId},
        {"user_agent", &model.userAgent},
    };
    for (const auto& [key, field] : texts) {
        if (!readText(object, key, *field)) return platform::err("\"" + std::string(key) + "\" is not a text");
    }
    if (!readEnum(object, "created_by_app", kApps, model.createdByApp)) {
        return platform::err(std::string("\"created_by_app\" has an unknown value"));
    }
    if (!readEnum(object, "status", kStatuses, model.status)) {
        return platform::err(std::string("\"status\" has an unknown value"));
    }
    return platform::ok(std::move(model));
}

// Writes the same keys that decode reads, so a key renamed in one must be renamed in the other. A
// model without any field set gives "{}". The order of the calls does not matter, as
// nlohmann::json sorts object keys by name. dump() throws on a text that is not valid UTF-8.
std::string ServiceCartDataModel::encode() const {
    nlohmann::json object = nlohmann::json::object();
    const auto put = [&object](const char* key, const std::optional<std::string>& value) {
        if (value) object[key] = *value;
    };
    put("datamatrix_content", datamatrixContent);
    put("created_by", createdBy);
    if (createdByApp) object["created_by_app"] = std::string(rawValue(*createdByApp));
    put("created_by_partner", createdByPartner);
    put("created_by_user", createdByUser);
    if (status) object["status"] = std::string(rawValue(*status));
    put("player_id", playerId);
    put("device_type", deviceType);
    put("device_id", deviceId);
    put("device_advertisers_id", deviceAdvertisersId);
    put("user_agent", userAgent);
    return object.dump();
}

}  // namespace quorva
