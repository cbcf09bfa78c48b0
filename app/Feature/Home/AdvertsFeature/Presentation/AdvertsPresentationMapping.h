#pragma once

#include "app/Feature/Home/AdvertsFeature/Domain/AdvertDomainModels.h"
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertUIModels.h"

#include <optional>

namespace quorva {

// Advert domain models into carousel pages.
class AdvertsPresentationMapping {
public:
    // None for an advert without offer: it gets no page.
    static std::optional<AdvertUIModel> map(const AdvertDomainModel& advert);
};

}  // namespace quorva
