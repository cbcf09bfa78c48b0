// Gallery entry: attributed text with links, and its alignments.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"

#include "app/Utils/DesignSystem/ZNTAttributedText.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QTextBrowser>

namespace quorva::gallery {
namespace {

// Any state other than "links" gets the alignment rows, which is how "alignment" is served.
QWidget* attributedText(const std::string& state) {
    auto* page = new GalleryPage(state == "links" ? "Texte avec liens" : "Alignements");
    if (state == "links") {
        auto* view = new QTextBrowser;
        view->setFrameShape(QFrame::NoFrame);
        // setAttributedText turns both scroll bars off, so the height has to hold all the wrapped
        // text.
        view->setFixedHeight(90);
        // The substrings must match the sentence exactly, accents and case included. The first one
        // is found at index 33 and is 20 characters long, so characters 33 to 52 take the link
        // colour.
        setAttributedText(*view,
                          styledText("En continuant, vous acceptez nos conditions générales et notre charte vie privée.",
                                     ZNTTextStyle::m_14_medium_darkblue80),
                          TextLinks{{"conditions générales", QUrl("https://example.org/cgu")},
                                    {"charte vie privée", QUrl("https://example.org/charte")}},
                          GalleryPage::color(R::color::content_Primary_ZNT()));
        page->addWidget(view);
        AttributedString underlined = styledText("Gérer mes notifications", ZNTTextStyle::m_12_semibold_blue);
        // Calls withLink directly, with no tint and without setAttributedText, to show the link as
        // the string itself makes it.
        underlined.withLink("Gérer", QUrl("https://example.org"));
        page->addRow("withLink", page->label(underlined));
    } else {
        for (auto [caption, alignment] : {std::pair{"naturel", Qt::Alignment(Qt::AlignLeft)},
                                          std::pair{"centré", Qt::Alignment(Qt::AlignHCenter)},
                                          std::pair{"à droite", Qt::Alignment(Qt::AlignRight)}}) {
            // The alignment travels inside the string as its paragraph alignment; the row's label
            // is built from that string alone.
            page->addRow(caption, page->label(styledText("Mise totale 10,00 €", ZNTTextStyle::m_14_bold_darkblue, alignment)));
        }
    }
    return page;
}

// The state names are passed back to the function as text, so "links" must stay spelled as in its
// comparisons.
const GalleryRegistration registration{{"DesignSystem", "AttributedText", {"links", "alignment"}, attributedText}};

}  // namespace
}  // namespace quorva::gallery
