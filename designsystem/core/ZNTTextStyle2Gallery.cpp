// Gallery entry: the design system's text styles.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/DesignSystem/ZNTAttributedText.h"
#include "app/Utils/Resources/R.h"
#include "designsystem/core/ZNTTextStyle2.h"

namespace quorva::gallery {
namespace {

using namespace ZNTDesignSystem;

// Draws one sample sentence in each listed style, captioned with the style's name. Walking
// allCases means that a style added there appears without a change here. The string argument is
// not used.
QWidget* textStyles2(const std::string&) {
    auto* page = new GalleryPage("Styles du design system");
    for (ZNTTextStyle2 style : ZNTTextStyles2::allCases) {
        page->addRow(qs(ZNTTextStyles2::rawValue(style)),
                     page->label(styledText("Pariez en toute sérénité", style,
                                            GalleryPage::color(R::color::content_Reverse1()), std::nullopt, false)));
    }
    return page;
}

// Registers the page while static objects are initialised, with textStyles2 as the function that
// builds it.
const GalleryRegistration registration{{"DesignSystem", "TextStyles2", {"all"}, textStyles2, 480}};

}  // namespace
}  // namespace quorva::gallery
