/*
 * Decodes the promotions list: decodeResponse parses the body within its bounds, checks the root
 * and the array, then has decodePromotion read each entry. Reader errors travel as exceptions from
 * either level to the single catch in decodeResponse, which gives back their text, so no partly
 * read list gets out. The path strings grow along the way so that an error can name its place.
 */
#include "app/Feature/Promos/Data/PromotionDataModel.h"

#include "app/Utils/Helpers/StrictJsonReader.h"

#include <nlohmann/json.hpp>

namespace quorva {

namespace {

using R = StrictJsonReader;

PromotionDataModel decodePromotion(const platform::JsonValue& json, const std::string& path) {
    R::requireObject(json, path);
    PromotionDataModel promotion;
    // Only the identifier and the title must be there; the fields after them stay empty when
    // absent.
    promotion.id = R::requiredString(json, "id", path);
    promotion.title = R::requiredString(json, "title", path);
    promotion.category = R::optionalString(json, "category", path);
    promotion.startDate = R::optionalString(json, "startDate", path);
    promotion.endDate = R::optionalString(json, "endDate", path);
    promotion.active = R::optionalBool(json, "active", path);
    // An absent link is skipped, but one that is there must decode; for the third promotion its
    // path is ".promotions[2].linkApp".
    if (const auto* link = R::optionalObject(json, "linkApp", path)) promotion.linkApp = LinkApp::decode(*link, path + ".linkApp");
    if (const auto* asset = R::optionalObject(json, "asset", path)) promotion.asset = PromoAsset::decode(*asset, path + ".asset");
    return promotion;
}

}  // namespace

platform::Result<std::vector<PromotionDataModel>, std::string> PromotionDataModel::decodeResponse(std::string_view body) {
    auto parsed = R::parse(body, kMaxBodyBytes, kMaxDepth);
    if (parsed.isFailure()) return platform::err(std::move(parsed.error()));
    try {
        const auto& root = parsed.value();
        R::requireObject(root, "");
        const auto* list = R::optionalArray(root, "promotions", "");
        // A missing list is an error, while an empty array decodes to no promotions.
        if (!list) throw R::keyNotFound(".promotions");
        // Checked before space is reserved or an entry is decoded; 1000 entries pass and 1001 are
        // refused.
        if (list->size() > kMaxPromotions) throw R::dataCorrupted(".promotions", "more than " + std::to_string(kMaxPromotions) + " promotions");
        std::vector<PromotionDataModel> promotions;
        promotions.reserve(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            promotions.push_back(decodePromotion((*list)[i], ".promotions[" + std::to_string(i) + "]"));
        }
        return platform::ok(std::move(promotions));
    } catch (const R::DecodingError& error) {
        return platform::err(error.text);
    }
}

}  // namespace quorva
