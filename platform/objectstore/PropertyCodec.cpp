#include "platform/objectstore/PropertyCodec.h"

#include <nlohmann/json.hpp>

namespace platform {

std::string PropertyCodec<std::vector<std::string>>::encode(const std::vector<std::string>& v) {
    return nlohmann::json(v).dump();
}

std::vector<std::string> PropertyCodec<std::vector<std::string>>::decode(const std::string& text) {
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    std::vector<std::string> values;
    if (!parsed.is_array()) return values;
    for (const auto& item : parsed) {
        if (item.is_string()) values.push_back(item.get<std::string>());
    }
    return values;
}

}  // namespace platform
