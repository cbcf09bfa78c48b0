#pragma once

#include "platform/core/Result.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorva {

// The stored cart as the remote cart service reads it back; every field may be absent.
struct ServiceCartDataModel {
    enum class CreatedByApp { qsznt, qszntAndroid, qszntIos, chatbot, pronosoft };
    enum class Status { pending, validated, blocked, cancelled };

    std::optional<std::string> datamatrixContent;
    std::optional<std::string> createdBy;
    std::optional<CreatedByApp> createdByApp;
    std::optional<std::string> createdByPartner;
    std::optional<std::string> createdByUser;
    std::optional<Status> status;
    std::optional<std::string> playerId;
    std::optional<std::string> deviceType;
    std::optional<std::string> deviceId;
    std::optional<std::string> deviceAdvertisersId;
    std::optional<std::string> userAgent;

    bool operator==(const ServiceCartDataModel&) const = default;

    // A missing or null key is an absent field; a text outside the enumerations, a value of the
    // wrong type or a body that is not a JSON object fails with the reason.
    static platform::Result<ServiceCartDataModel, std::string> decode(std::string_view json);
    // Absent fields are left out.
    std::string encode() const;

    static std::string_view rawValue(CreatedByApp app);
    static std::string_view rawValue(Status status);
};

}  // namespace quorva
