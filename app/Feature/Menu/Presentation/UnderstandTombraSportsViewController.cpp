/*
 * Lays out a help page by walking a constant table from top to bottom. Each row pairs a
 * one-character kind with a text key; setupContent resolves the key through help and lets the kind
 * choose the base class call that places the text. Since rows are applied strictly in sequence,
 * the table is both the content and the layout of the page, and a single image closes it.
 */
#include "app/Feature/Menu/Presentation/UnderstandTombraSportsViewController.h"

#include "app/Utils/Resources/R.h"

namespace quorva {

namespace {

// Texts of the page in order: 't' title, 'i' intro or paragraph, 's' section title, 'b' bullet,
// '*' bold words of the paragraph just added.
struct Element {
    char kind;
    const char* key;
};

// Keys are written out in full because items are numbered across a whole section, not per
// paragraph: in new2019, text2 is followed by item3 and item4. Moving a row moves its text on the
// page.
constexpr Element kContent[] = {
    {'t', "tombrasports"},
    {'i', "tombrasports.text"},
    {'s', "tombrasports.4formules"},
    {'i', "tombrasports.4formules.text1"},
    {'*', "tombrasports.4formules.text1.bold1"},
    {'*', "tombrasports.4formules.text1.bold2"},
    {'i', "tombrasports.4formules.text2"},
    {'*', "tombrasports.4formules.text2.bold1"},
    {'*', "tombrasports.4formules.text2.bold2"},
    {'s', "tombrasports.1N2"},
    {'i', "tombrasports.1N2.text1"},
    {'*', "tombrasports.1N2.text1.bold1"},
    {'b', "tombrasports.1N2.item1"},
    {'b', "tombrasports.1N2.item2"},
    {'b', "tombrasports.1N2.item3"},
    {'s', "tombrasports.new2019"},
    {'i', "tombrasports.new2019.text1"},
    {'b', "tombrasports.new2019.item1"},
    {'b', "tombrasports.new2019.item2"},
    {'i', "tombrasports.new2019.text2"},
    {'b', "tombrasports.new2019.item3"},
    {'b', "tombrasports.new2019.item4"},
    {'i', "tombrasports.new2019.text3"},
    {'*', "tombrasports.new2019.text3.bold1"},
    {'i', "tombrasports.new2019.text4"},
    {'b', "tombrasports.new2019.item5"},
    {'b', "tombrasports.new2019.item6"},
    {'b', "tombrasports.new2019.item7"},
    {'i', "tombrasports.new2019.text5"},
    {'b', "tombrasports.new2019.item8"},
    {'b', "tombrasports.new2019.item9"},
    {'b', "tombrasports.new2019.item10"},
    {'s', "tombrasports.grid"},
    {'i', "tombrasports.grid.text1"},
    {'b', "tombrasports.grid.item1"},
    {'b', "tombrasports.grid.item2"},
    {'b', "tombrasports.grid.item3"},
    {'i', "tombrasports.grid.text2"},
    {'b', "tombrasports.grid.item4"},
    {'b', "tombrasports.grid.item5"},
    {'i', "tombrasports.grid.text3"},
    {'b', "tombrasports.grid.item6"},
    {'b', "tombrasports.grid.item7"},
    {'i', "tombrasports.grid.text4"},
    {'s', "tombrasports.howmuch"},
    {'b', "tombrasports.howmuch.item1"},
    {'b', "tombrasports.howmuch.item2"},
    {'b', "tombrasports.howmuch.item3"},
    {'b', "tombrasports.howmuch.item4"},
    {'i', "tombrasports.howmuch.text1"},
};

}  // namespace

UnderstandTombraSportsViewController::UnderstandTombraSportsViewController() { setTitle(R::string::help::tombrasports()); }

void UnderstandTombraSportsViewController::setupContent() {
    for (const Element& element : kContent) {
        const std::string text = help(element.key);
        switch (element.kind) {
            case 't': addTitle(text); break;
            case 'i': addParagraph(text); break;
            case 's': addSubtitle(text); break;
            case 'b': addBulletPoint(text); break;
            // Adds no label of its own, so several such rows in a row act on the same paragraph,
            // as bold1 and bold2 do after 4formules.text1. Inserting another row between them
            // would send the bold to the wrong label.
            case '*': applyBoldToLastLabel(text); break;
            default: break;
        }
    }
    // Placed after the loop so that the image comes below every text.
    addImage(R::image::helpTombrasportsBets());
}

}  // namespace quorva
