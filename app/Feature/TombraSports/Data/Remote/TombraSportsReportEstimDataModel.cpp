/*
 * Decodes the estimated-shares answer, a JSON array of divisions that may each hold a list of
 * amounts. decode checks the body as a whole and calls readDivision per entry, which calls
 * readAmount per amount; both read their fields through readInteger and readText. The first
 * failure travels back up as a text and ends the decoding, so a caller gets all the rows or none.
 * Field readers tell an absent value, which is allowed, from one of the wrong type, which is not.
 */
#include "app/Feature/TombraSports/Data/Remote/TombraSportsReportEstimDataModel.h"

#include "app/Feature/TombraSports/Data/Remote/TombraSportsPoolServiceRequest.h"
#include "app/Utils/Helpers/StrictJsonReader.h"

#include <nlohmann/json.hpp>

namespace quorva {

namespace {

using Json = platform::JsonValue;

// Absent or null gives no value; anything but a whole number that fits fails.
bool readInteger(const Json& object, const char* key, std::optional<std::int64_t>& field) {
    // True means "no type error", not "a value was read": for an absent or null key the field is
    // left as it was, so callers pass an empty optional.
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return true;
    field = StrictJsonReader::wholeNumber(*found);
    return field.has_value();
}

// Follows the same rule as readInteger: absent or null is accepted and leaves the field untouched.
bool readText(const Json& object, const char* key, std::optional<std::string>& field) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return true;
    if (!found->is_string()) return false;
    field = found->get<std::string>();
    return true;
}

platform::Result<TombraSportsReportEstimAmountDataModel, std::string> readAmount(const Json& json) {
    if (!json.is_object()) return platform::err(std::string("an estimated amount is not an object"));
    TombraSportsReportEstimAmountDataModel model;
    // The three fields are optional, so {} is a valid amount with nothing set, while {"value":
    // "12"} fails because a text is not a number.
    if (!readInteger(json, "value", model.value) || !readText(json, "currency", model.currency) ||
        !readInteger(json, "scale", model.scale)) {
        return platform::err(std::string("an estimated amount has a value of the wrong type"));
    }
    return platform::ok(std::move(model));
}

platform::Result<TombraSportsReportEstimDataModel, std::string> readDivision(const Json& json) {
    using Model = TombraSportsReportEstimDataModel;
    if (!json.is_object()) return platform::err(std::string("a division is not an object"));
    Model model;
    std::optional<std::int64_t> number;
    // readInteger accepts a missing or null key, so the test on `number` is what makes "division"
    // required: {"division": null} passes the first test and fails the second.
    if (!readInteger(json, "division", number) || !number) {
        return platform::err(std::string("a division has no whole \"division\" number"));
    }
    model.division = *number;
    if (!readInteger(json, "single_bet_count", model.singleBetCount)) {
        return platform::err(std::string("\"single_bet_count\" is not a whole number"));
    }
    const auto amounts = json.find("estimated_amounts");
    if (amounts != json.end() && !amounts->is_null()) {
        if (!amounts->is_array()) return platform::err(std::string("\"estimated_amounts\" is not a list"));
        if (amounts->size() > Model::kMaxAmounts) {
            return platform::err("a division has more than " + std::to_string(Model::kMaxAmounts) + " amounts");
        }
        // The list is created even when it will stay empty, so [] gives an empty list, while a
        // missing or null key gives no list.
        model.estimatedAmounts.emplace();
        for (const auto& entry : *amounts) {
            auto read = readAmount(entry);
            if (read.isFailure()) return platform::err(read.error());
            model.estimatedAmounts->push_back(std::move(read).value());
        }
    }
    return platform::ok(std::move(model));
}

}  // namespace

platform::Result<std::vector<TombraSportsReportEstimDataModel>, std::string> TombraSportsReportEstimDataModel::decode(
    std::string_view body) {
    std::string error;
    // An answer nests four levels deep (list, division, amounts, amount); the limit of 8 leaves
    // room for nested values under unknown keys.
    const auto json = TombraSportsPoolServiceRequest::parse(body, kMaxBodyBytes, 8, error);
    if (!json) return platform::err(error);
    if (!json->is_array()) return platform::err(std::string("the body is not a JSON array"));
    // Checked before the reserve below, so the service's answer cannot ask for more than
    // kMaxDivisions rows of memory.
    if (json->size() > kMaxDivisions) {
        return platform::err("the answer holds more than " + std::to_string(kMaxDivisions) + " divisions");
    }
    std::vector<TombraSportsReportEstimDataModel> rows;
    rows.reserve(json->size());
    for (const auto& entry : *json) {
        auto read = readDivision(entry);
        // The rows already read are dropped with the failure.
        if (read.isFailure()) return platform::err(read.error());
        rows.push_back(std::move(read).value());
    }
    return platform::ok(std::move(rows));
}

}  // namespace quorva
