/*
 * Fills the betting guide from top to bottom by adding titles, texts, bullets and images in
 * reading order. The texts come from keys put together from a section prefix and a number, so the
 * order of the calls is the order on the page, and the ranges must match the numbered texts that
 * exist.
 */
#include "app/Feature/Menu/Presentation/HowToBetViewController.h"

#include "app/Utils/Resources/R.h"

namespace quorva {

HowToBetViewController::HowToBetViewController() { setTitle(R::string::help::howtobet()); }

void HowToBetViewController::setupContent() {
    // Both ends count: with the prefix "howtobet.simple.text", 1 to 2 adds text1 and then text2.
    // If from is greater than to, nothing is added.
    const auto paragraphs = [this](const std::string& prefix, int from, int to) {
        for (int i = from; i <= to; ++i) addParagraph(help(prefix + std::to_string(i)));
    };
    const auto bullets = [this](const std::string& prefix, int from, int to) {
        for (int i = from; i <= to; ++i) addBulletPoint(help(prefix + std::to_string(i)));
    };
    addTitle(help("howtobet"));

    addSubtitle(help("howtobet.simple"));
    paragraphs("howtobet.simple.text", 1, 2);
    addImage(R::image::helpHowtobetMatch1());
    addParagraph(help("howtobet.simple.text3"));
    // Applies to the label added last, so it has to follow its paragraph directly, before the
    // bullets are added.
    applyBoldToLastLabel(help("howtobet.simple.text3.bold1"));
    bullets("howtobet.simple.list", 1, 3);

    addSubtitle(help("howtobet.combined"));
    paragraphs("howtobet.combined.text", 1, 5);
    addImage(R::image::helpHowtobetMatch2());
    addParagraph(help("howtobet.combined.text6"));
    addImage(R::image::helpHowtobetMatch3());
    // The numbering runs on across the images: texts 1 to 5, an image, text 6, another image, then
    // 7 and 8.
    paragraphs("howtobet.combined.text", 7, 8);

    addSubtitle(help("howtobet.multiple"));
    paragraphs("howtobet.multiple.text", 1, 4);
    bullets("howtobet.multiple.list", 1, 3);
    paragraphs("howtobet.multiple.text", 5, 8);

    addSubtitle(help("howtobet.boostedodds"));
    addParagraph(help("howtobet.boostedodds.text1"));
    applyBoldToLastLabel(help("howtobet.boostedodds.text1.bold1"));
    addParagraph(help("howtobet.boostedodds.text2"));
    bullets("howtobet.boostedodds.list", 1, 2);

    addTitle(help("howtobet.slip"));
    addParagraph(help("howtobet.slip.text"));
    // Each kind gives two keys: "1N2" reads howtobet.slip.1N2 for the subtitle and
    // howtobet.slip.1N2.text for the paragraph.
    for (const char* kind : {"1N2simple", "1N2", "tombrafoot"}) {
        addSubtitle(help(std::string("howtobet.slip.") + kind));
        addParagraph(help(std::string("howtobet.slip.") + kind + ".text"));
    }

    addTitle(help("howtobet.validate"));
    addParagraph(help("howtobet.validate.text1"));
    bullets("howtobet.validate.list", 1, 2);
    addParagraph(help("howtobet.validate.text3"));
}

}  // namespace quorva
