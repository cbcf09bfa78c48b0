/*
 * Turns a downloaded promotion page into the domain model that promos use, sharing their image and
 * link mapping. The image is checked first, so a page without one gives no model.
 */
#include "app/Feature/PromosPages/Domain/PromoPageModelDomainMapping.h"

#include "app/Feature/Promos/Domain/PromosModelDomainMapping.h"
#include "app/Utils/Logging/DLog.h"

namespace quorva {

std::optional<PromoDomainModel> PromoPageModelDomainMapping::map(const PromotionPageDataModel& dataModel) {
    const auto image = PromosModelDomainMapping::imageUrl(dataModel.asset);
    if (!image) {
        DLog::warning("Unable to build imageURL for promo page id " + dataModel.id +
                          ". URL = " + PromosModelDomainMapping::describePath(dataModel.asset),
                      QUORVA_LOG_SITE);
        return std::nullopt;
    }
    PromoDomainModel model;
    model.id = dataModel.id;
    model.title = dataModel.title;
    // Always active, since the page data has no such flag; end dates are checked in
    // PromosPagesUseCase before the mapping.
    model.active = true;
    model.imageUrl = *image;
    PromosModelDomainMapping::mapLink(dataModel.linkApp, model);
    return model;
}

}  // namespace quorva
