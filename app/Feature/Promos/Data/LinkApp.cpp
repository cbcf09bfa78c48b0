/*
 * Reads a link object whose two fields may both be absent, though a type that is present must
 * match a known raw value.
 */
#include "app/Feature/Promos/Data/LinkApp.h"

#include "app/Utils/Helpers/StrictJsonReader.h"

#include <nlohmann/json.hpp>

namespace quorva {

LinkApp LinkApp::decode(const platform::JsonValue& json, const std::string& path) {
    using R = StrictJsonReader;
    R::requireObject(json, path);
    LinkApp link;
    if (const auto type = R::optionalString(json, "type", path)) {
        link.type = promoActionType(*type);
        // An absent type never gets here and stays empty.
        if (!link.type) {
            throw R::dataCorrupted(path + ".type", "cannot initialize PromoActionType from invalid String value " + *type);
        }
    }
    link.url = R::optionalString(json, "url", path);
    return link;
}

}  // namespace quorva
