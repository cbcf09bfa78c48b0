#pragma once

#include "app/Feature/StatsWidget/Domain/StatsWidgetDomainModels.h"
#include "app/Utils/PageViewController/TabUIModel.h"

namespace quorva {

// The tab of a statistics page: its type's title and icon, "vod.evidavozide.match.tab." and the
// widget key as its identifier; the match, live-details and statistics screens share it.
TabUIModel statsWidgetTabTitle(const WidgetParams& widget);

}  // namespace quorva
