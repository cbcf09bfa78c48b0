/*
 * Builds the tab of a statistics page. Title and icon depend on the widget type, so both
 * head-to-head types look alike, and the widget key tells their identifiers apart.
 */
#include "app/Feature/StatsWidget/Presentation/StatsWidgetTabTitle.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/LocalizedStringLookup.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

TabUIModel statsWidgetTabTitle(const WidgetParams& widget) {
    const auto& kind = attributes(widget.type);
    return {LocalizedStringLookup::string("StatsWidget", kind.tabTitleKey, std::nullopt),
            ResourceLookup::image(ImageResource{&R::hostingBundle(), kind.tabIcon}, QSize(20, 20)),
            "vod.evidavozide.match.tab." + widget.widgetKey};
}

}  // namespace quorva
