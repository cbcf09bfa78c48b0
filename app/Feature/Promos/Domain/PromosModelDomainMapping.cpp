/*
 * Turns decoded promotions into display models in one pass, split into current and past. For each
 * one, map first asks imageUrl for an address and drops the promotion with a warning when there is
 * none; mapLink then fills the optional target.
 */
#include "app/Feature/Promos/Domain/PromosModelDomainMapping.h"

#include "app/Utils/Logging/DLog.h"

#include "platform/net/TrustedUrlRule.h"

namespace quorva {

std::optional<platform::Url> PromosModelDomainMapping::imageUrl(const std::optional<PromoAsset>& asset) {
    if (!asset) return std::nullopt;
    auto url = platform::Url::fromString(asset->path);
    // Text that does not parse and an address the rule does not admit give the same empty result,
    // so map drops both alike.
    if (!url || !platform::TrustedUrlRule::admits(*url)) return std::nullopt;
    return url;
}

// Serves the warning text, where nil tells an absent asset from an address that was turned down.
std::string PromosModelDomainMapping::describePath(const std::optional<PromoAsset>& asset) {
    return asset ? "Optional(\"" + asset->path + "\")" : "nil";
}

void PromosModelDomainMapping::mapLink(const std::optional<LinkApp>& link, PromoDomainModel& model) {
    // Address and type are filled independently, so a model can have one without the other; a link
    // address that does not parse is left empty and does not drop the promotion.
    model.actionURL = link && link->url ? platform::Url::fromString(*link->url) : std::nullopt;
    model.actionType = link ? link->type : std::nullopt;
}

PromosDomainModel PromosModelDomainMapping::map(const std::vector<PromotionDataModel>& dataModel) {
    PromosDomainModel promos;
    for (const auto& promotion : dataModel) {
        const auto image = imageUrl(promotion.asset);
        if (!image) {
            DLog::warning("Unable to build imageURL for promo id " + promotion.id + ". URL = " + describePath(promotion.asset),
                          QUORVA_LOG_SITE);
            continue;
        }
        PromoDomainModel model;
        model.id = promotion.id;
        // Only an explicit false sends a promotion to the past list.
        model.active = promotion.active.value_or(true);
        model.imageUrl = *image;
        mapLink(promotion.linkApp, model);
        model.title = promotion.title;
        (model.active ? promos.activePromos : promos.inactivePromos).push_back(std::move(model));
    }
    return promos;
}

}  // namespace quorva
