/*
 * Writes the promotions screen's arguments as one line of text and reads them back, both ways
 * sharing the same marker.
 */
#include "app/Navigation/PromosScreenArguments.h"

namespace quorva {

namespace {
constexpr std::string_view kPreview = ", preview ";
}  // namespace

std::string PromosScreenArguments::detail() const {
    std::string text(rawValue(category.value_or(PromoCategory::all)));
    if (previewId) text += std::string(kPreview) + *previewId;
    return text;
}

PromosScreenArguments PromosScreenArguments::parse(const std::string& detail) {
    const auto preview = detail.find(kPreview);
    PromosScreenArguments arguments;
    // Without the marker, `preview` is npos and the whole text is taken as the category.
    arguments.category = promoCategory(std::string_view(detail).substr(0, preview));
    // In "offers, preview P9" the marker starts at 6 and is 10 long, so the id starts at 16.
    if (preview != std::string::npos) arguments.previewId = detail.substr(preview + kPreview.size());
    return arguments;
}

}  // namespace quorva
