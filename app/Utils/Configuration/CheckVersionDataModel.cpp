/*
 * Converts version rules between JSON and structs, with errors returned as texts instead of
 * thrown. decodeList() parses the array and passes each element to decode(), which reads the
 * required fields through requiredText().
 */
#include "app/Utils/Configuration/CheckVersionDataModel.h"

#include "platform/storage/BoundedJson.h"

#include <nlohmann/json.hpp>

namespace quorva {

namespace {

// A required key holding null is found but is no string, so it gives typeMismatch, not
// keyNotFound.
platform::Result<std::string, std::string> requiredText(const platform::JsonValue& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end()) return platform::err("keyNotFound(\"" + std::string(key) + "\")");
    if (!found->is_string()) return platform::err("typeMismatch(String, \"" + std::string(key) + "\")");
    return platform::ok(found->get<std::string>());
}

}  // namespace

platform::Result<CheckVersionDataModel, std::string> CheckVersionDataModel::decode(const platform::JsonValue& json) {
    if (!json.is_object()) return platform::err(std::string("typeMismatch(CheckVersionDataModel, expected an object)"));
    CheckVersionDataModel model;
    // Pairs each key with the member it fills; a new required field needs a row here and an entry
    // in encode().
    const std::pair<const char*, std::string*> required[] = {
        {"action", &model.action},   {"minOs", &model.minOs},         {"title", &model.title},
        {"message", &model.message}, {"buttonLabel", &model.buttonLabel}, {"url", &model.url},
    };
    // The first failure in table order is the one reported: with title and url both missing, the
    // error names title.
    for (const auto& [key, field] : required) {
        auto value = requiredText(json, key);
        if (value.isFailure()) return platform::err(value.error());
        *field = value.value();
    }
    // Missing and null both leave appVersion empty, but another type, such as a number, rejects
    // the rule.
    if (const auto found = json.find("appVersion"); found != json.end() && !found->is_null()) {
        if (!found->is_string()) return platform::err(std::string("typeMismatch(String, \"appVersion\")"));
        model.appVersion = found->get<std::string>();
    }
    return platform::ok(model);
}

platform::Result<std::vector<CheckVersionDataModel>, std::string> CheckVersionDataModel::decodeList(
    const std::string& data) {
    // Invalid JSON comes back as a discarded value, which has to be tested before the array check
    // to get its own error.
    const auto json = platform::BoundedJson::parseOrDiscarded(data);
    if (json.is_discarded()) return platform::err(std::string("dataCorrupted(The given data was not valid JSON.)"));
    if (!json.is_array()) return platform::err(std::string("typeMismatch(Array, expected an array)"));
    std::vector<CheckVersionDataModel> models;
    for (const auto& element : json) {
        auto model = decode(element);
        if (model.isFailure()) return platform::err(model.error());
        models.push_back(model.value());
    }
    return platform::ok(models);
}

platform::JsonValue CheckVersionDataModel::encode() const {
    platform::JsonValue json{{"action", action}, {"minOs", minOs},   {"title", title},
                             {"message", message}, {"buttonLabel", buttonLabel}, {"url", url}};
    // The key is left out when there is no value, which decode() reads back as none.
    if (appVersion) json["appVersion"] = *appVersion;
    return json;
}

}  // namespace quorva
