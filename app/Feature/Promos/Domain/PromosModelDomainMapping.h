#pragma once

#include "app/Feature/Promos/Data/LinkApp.h"
#include "app/Feature/Promos/Data/PromoAsset.h"
#include "app/Feature/Promos/Data/PromotionDataModel.h"
#include "app/Feature/Promos/Domain/PromosDomainModel.h"

#include "platform/core/Url.h"

#include <optional>
#include <string>
#include <vector>

namespace quorva {

// Promotions of the backend to promotions ready for display.
struct PromosModelDomainMapping {
    // In order, split by "active" (absent counts as current); a promotion without a usable
    // image is left out with a warning.
    static PromosDomainModel map(const std::vector<PromotionDataModel>& dataModel);

    // The image address of a promotion or page: it must parse, and be https (or plain http to
    // this machine, for the local backend).
    static std::optional<platform::Url> imageUrl(const std::optional<PromoAsset>& asset);
    // "Optional(\"path\")" or "nil", as the warnings quote the path.
    static std::string describePath(const std::optional<PromoAsset>& asset);
    // The link's address and type, each absent when missing (or, for the address, unparsable).
    static void mapLink(const std::optional<LinkApp>& link, PromoDomainModel& model);
};

}  // namespace quorva
