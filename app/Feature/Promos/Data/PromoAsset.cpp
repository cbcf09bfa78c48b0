/*
 * Reads the image object; the path argument is that object's place in the answer, such as
 * ".promotions[0].asset", not the image's address.
 */
#include "app/Feature/Promos/Data/PromoAsset.h"

#include "app/Utils/Helpers/StrictJsonReader.h"

#include <nlohmann/json.hpp>

namespace quorva {

PromoAsset PromoAsset::decode(const platform::JsonValue& json, const std::string& path) {
    StrictJsonReader::requireObject(json, path);
    return PromoAsset{StrictJsonReader::requiredString(json, "path", path)};
}

}  // namespace quorva
