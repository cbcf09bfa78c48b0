#pragma once

#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertUIModels.h"

namespace quorva::gallery {

// The gallery's advert pages, one of each kind: odds on the sample offer's Lyon - Nice match,
// a call-to-action to a web page, a boosted odd.
AdvertUIModel outcomeAdvertSample(bool isSelected = false, bool isValid = true);
AdvertUIModel actionAdvertSample();
AdvertUIModel boostedOddAdvertSample(bool isSelected = false);

}  // namespace quorva::gallery
