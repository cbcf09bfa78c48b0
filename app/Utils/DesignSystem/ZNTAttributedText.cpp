/*
 * Builds attributed strings from text styles and puts them into a text browser, with or without
 * links. The two styledText overloads fill in a by-value copy of the caller's attributes, so the
 * caller's own set is unchanged. setAttributedText first prepares the view, then marks the links
 * on its copy of the text, and writes the finished text to the document last.
 */
#include "app/Utils/DesignSystem/ZNTAttributedText.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include "designsystem/ZNTFontRegistry.h"

#include <QtWidgets/QTextBrowser>

namespace quorva {

AttributedString styledText(const QString& text, ZNTTextStyle style, Qt::Alignment alignment, TextAttributes attributes) {
    // Both parts are optional and are assigned as they come, so an absent one empties the matching
    // attribute.
    const auto [font, color] = ResourceLookup::fontAndColor(style);
    attributes.paragraphAlignment = alignment;
    attributes.font = font;
    attributes.foregroundColor = color;
    return AttributedString(text, attributes);
}

AttributedString styledText(const QString& text, ZNTDesignSystem::ZNTTextStyle2 style, std::optional<QColor> color,
                            std::optional<Qt::Alignment> alignment, bool scaled, TextAttributes attributes) {
    // Assigning without this test would wipe the caller's alignment when none is given; the colour
    // below is guarded for the same reason.
    if (alignment) {
        attributes.paragraphAlignment = alignment;
    }
    attributes.font = ZNTDesignSystem::ZNTFontRegistry::uiFont(style, scaled);
    if (color) {
        attributes.foregroundColor = color;
    }
    return AttributedString(text, attributes);
}

void setAttributedText(QTextBrowser& view, AttributedString text, const std::optional<TextLinks>& links,
                       std::optional<QColor> linkColor) {
    view.setReadOnly(true);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // An absent list ends here, while an empty list goes on and still makes the view interactive.
    if (!links) {
        text.writeTo(*view.document());
        return;
    }
    view.setTextInteractionFlags(Qt::TextBrowserInteraction);
    // Stops the browser from loading the target itself; anchorClicked is still emitted, so the
    // owner decides what a click does.
    view.setOpenLinks(false);
    std::optional<QColor> tint = linkColor;
    // The tint comes from the first source that has one: the argument, the first character's
    // colour, then background_Variant_800. The length test avoids reading attributes from empty
    // text.
    if (!tint && text.length() > 0) {
        tint = text.attributesAt(0).foregroundColor;
    }
    if (!tint) {
        tint = ResourceLookup::color(R::color::background_Variant_800());
    }
    if (tint) {
        QPalette palette = view.palette();
        palette.setColor(QPalette::Link, *tint);
        view.setPalette(palette);
        // Links are drawn in the tint, as the toolkit draws them.
        view.setProperty("tintColor", *tint);
    }
    for (const auto& [substring, url] : *links) {
        text.withLink(substring, url, tint);
        const auto index = text.string().indexOf(substring);
        // indexOf finds an empty substring at 0 and gives -1 for a missing one, so both are ruled
        // out before colouring. Only the foreground is set in the added attributes.
        if (tint && index >= 0 && !substring.isEmpty()) {
            TextAttributes colour;
            colour.foregroundColor = tint;
            text.addAttributes(colour, static_cast<int>(index), static_cast<int>(substring.size()));
        }
    }
    text.writeTo(*view.document());
}

}  // namespace quorva
