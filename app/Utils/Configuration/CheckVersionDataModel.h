#pragma once

#include "platform/core/Result.h"
#include "platform/storage/JsonValue.h"

#include <optional>
#include <string>
#include <vector>

namespace quorva {

// One version rule as the remote configuration holds it; JSON keys are the field names.
struct CheckVersionDataModel {
    std::string action;
    std::string minOs;
    std::optional<std::string> appVersion;
    std::string title;
    std::string message;
    std::string buttonLabel;
    std::string url;

    bool operator==(const CheckVersionDataModel&) const = default;

    // Every field but appVersion is a required text; appVersion is a text, null or missing.
    static platform::Result<CheckVersionDataModel, std::string> decode(const platform::JsonValue& json);
    // An array of rules; one bad rule rejects the whole array.
    static platform::Result<std::vector<CheckVersionDataModel>, std::string> decodeList(const std::string& data);
    platform::JsonValue encode() const;
};

}  // namespace quorva
