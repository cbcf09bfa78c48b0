#include "app/Feature/Match/ForumFeature/Domain/ForumProduct.h"

#include <nlohmann/json.hpp>

namespace quorva {

std::string ForumProduct::json() const {
    nlohmann::ordered_json categories = nlohmann::ordered_json::array();
    for (const auto& category : productCategories) {
        categories.push_back(nlohmann::ordered_json{{"label", category.label}, {"level", category.level}});
    }
    const nlohmann::ordered_json object{
        {"productCategories", categories}, {"productId", productId}, {"name", name}, {"description", description}};
    const auto text = object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    // A "/" only occurs inside strings in JSON, so escaping every one keeps the text valid.
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '/') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

}  // namespace quorva
