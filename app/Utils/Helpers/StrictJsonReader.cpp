/*
 * Turns a JSON body into typed values, failing with a text that names the place. parse reports
 * failure through its Result, while the typed readers throw DecodingError, so code that calls them
 * needs a handler around the whole decoding. The keyed readers look values up through field, which
 * makes a missing key and a null one look the same, and then check the type. The caller builds the
 * path as it descends, and the readers append the key.
 */
#include "app/Utils/Helpers/StrictJsonReader.h"

#include "app/Utils/Helpers/IsoDateFormatter.h"

#include "platform/storage/BoundedJson.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace quorva {

platform::Result<StrictJsonReader::Json, std::string> StrictJsonReader::parse(std::string_view body, std::size_t maxBytes,
                                                                                std::size_t maxDepth) {
    // Checked before parsing, so an oversized body costs no parsing work.
    if (body.size() > maxBytes) {
        return platform::err("dataCorrupted(The answer is larger than " + std::to_string(maxBytes) + " bytes.)");
    }
    auto parsed = platform::BoundedJson::parse(body, maxDepth);
    if (parsed.isFailure()) return platform::err("dataCorrupted(The given data was not valid JSON. " + parsed.error() + ")");
    return platform::ok(std::move(parsed.value()));
}

// The pointer refers into `object` and is valid only while that value lives unchanged.
const StrictJsonReader::Json* StrictJsonReader::field(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
}

// This and the next two build the error and return it; the throw is left to the caller.
StrictJsonReader::DecodingError StrictJsonReader::typeMismatch(const std::string& path, const char* expected) {
    return {"typeMismatch(" + std::string(expected) + ", " + path + ")"};
}

StrictJsonReader::DecodingError StrictJsonReader::keyNotFound(const std::string& path) {
    return {"keyNotFound(" + path + ")"};
}

StrictJsonReader::DecodingError StrictJsonReader::dataCorrupted(const std::string& path, const std::string& why) {
    return {"dataCorrupted(" + path + ": " + why + ")"};
}

std::optional<std::string> StrictJsonReader::optionalString(const Json& object, const char* key, const std::string& path) {
    const Json* value = field(object, key);
    if (!value) return std::nullopt;
    // With path "[2].linkApp" and key "type", a number here gives "typeMismatch(String,
    // [2].linkApp.type)".
    if (!value->is_string()) throw typeMismatch(path + "." + key, "String");
    return value->get<std::string>();
}

std::string StrictJsonReader::requiredString(const Json& object, const char* key, const std::string& path) {
    auto value = optionalString(object, key, path);
    // A required key that holds null ends here too, reported as not found rather than as a wrong
    // type.
    if (!value) throw keyNotFound(path + "." + key);
    return std::move(*value);
}

std::optional<bool> StrictJsonReader::optionalBool(const Json& object, const char* key, const std::string& path) {
    const Json* value = field(object, key);
    if (!value) return std::nullopt;
    if (!value->is_boolean()) throw typeMismatch(path + "." + key, "Bool");
    return value->get<bool>();
}

std::optional<std::int64_t> StrictJsonReader::wholeNumber(const Json& value) {
    // Unsigned values must be handled first, because is_number_integer is true for them as well.
    // 9223372036854775807 passes, and one more gives none.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(value.get<std::uint64_t>());
    }
    // Numbers held as floating point are refused even when they have no fraction, such as 3.0.
    if (!value.is_number_integer()) return std::nullopt;
    return value.get<std::int64_t>();
}

std::int64_t StrictJsonReader::integer(const Json& value, const std::string& path) {
    // Testing the type first keeps two failures apart: 1.5 is a type mismatch, while an unsigned
    // 9223372036854775808 is a whole number that does not fit.
    if (!value.is_number_integer()) throw typeMismatch(path, "Int");
    const auto whole = wholeNumber(value);
    if (!whole) throw dataCorrupted(path, "number does not fit in Int");
    return *whole;
}

std::optional<std::int64_t> StrictJsonReader::optionalInt(const Json& object, const char* key, const std::string& path) {
    const Json* value = field(object, key);
    if (!value) return std::nullopt;
    return integer(*value, path + "." + key);
}

std::optional<double> StrictJsonReader::optionalDouble(const Json& object, const char* key, const std::string& path) {
    const Json* value = field(object, key);
    if (!value) return std::nullopt;
    // Whole numbers are accepted too, so 3 reads as 3.0; beyond 2^53 the conversion may round.
    if (!value->is_number()) throw typeMismatch(path + "." + key, "Double");
    return value->get<double>();
}

std::optional<platform::Date> StrictJsonReader::optionalDate(const Json& object, const char* key, const std::string& path) {
    // A date that is not a string fails inside optionalString as a type mismatch; a string of the
    // wrong form fails below as corrupted data.
    const auto text = optionalString(object, key, path);
    if (!text) return std::nullopt;
    const auto date = IsoDateFormatter::date(*text);
    if (!date) throw dataCorrupted(path + "." + key, "date string does not match format");
    return date;
}

const StrictJsonReader::Json* StrictJsonReader::optionalObject(const Json& object, const char* key, const std::string& path) {
    const Json* value = field(object, key);
    // Absence passes through as a null pointer, which the caller must test; only a present value
    // of another type throws.
    if (value && !value->is_object()) throw typeMismatch(path + "." + key, "Dictionary");
    return value;
}

const StrictJsonReader::Json* StrictJsonReader::optionalArray(const Json& object, const char* key, const std::string& path) {
    const Json* value = field(object, key);
    if (value && !value->is_array()) throw typeMismatch(path + "." + key, "Array");
    return value;
}

// For values reached without a key, such as the root or an array element, where `path` is already
// complete.
void StrictJsonReader::requireObject(const Json& value, const std::string& path) {
    if (!value.is_object()) throw typeMismatch(path, "Dictionary");
}

}  // namespace quorva
