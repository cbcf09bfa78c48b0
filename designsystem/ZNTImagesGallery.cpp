// Gallery entry: sport pictograms and flags.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "designsystem/ZNTImages.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

namespace quorva::gallery {
namespace {

using namespace ZNTDesignSystem;

// Builds two grids of captioned cells, sports then flags. Widgets are created without a parent and
// pass to Qt's ownership as they are added to layouts and to the page.
QWidget* pictograms(const std::string&) {
    auto* page = new GalleryPage("Pictogrammes des sports et drapeaux");
    page->addSection("Sports");
    auto* sports = new QWidget;
    auto* sportLayout = new QGridLayout(sports);
    int index = 0;
    // The LL suffixes give the braced list a single element type, which the loop needs to deduce
    // it.
    for (long long id : {0LL, 100LL, 600LL, 700LL, 1100LL, 1200LL, 1900LL, 2100LL, 5000LL, 364700LL, 433100LL,
                         601600LL, 964500LL, 999LL}) {
        auto* cell = new QWidget;
        auto* cellLayout = new QVBoxLayout(cell);
        cellLayout->setContentsMargins(0, 0, 0, 0);
        cellLayout->addWidget(imageLabel(*ZNTImages::sportIcon(id, QSize(40, 40))));
        QLabel* caption = page->plainLabel(QString::number(id), 9, true);
        caption->setAlignment(Qt::AlignCenter);
        cellLayout->addWidget(caption);
        // Seven cells a row: index 9 lands in row 1, column 2, so the 14 ids fill two rows.
        sportLayout->addWidget(cell, index / 7, index % 7);
        ++index;
    }
    page->addWidget(sports);
    page->addSection("Drapeaux");
    auto* flags = new QWidget;
    auto* flagLayout = new QGridLayout(flags);
    // Restarted because the flags have a grid of their own, which begins again at row 0.
    index = 0;
    // Codes are file names used unchanged, which is why full words such as "france" stand beside
    // two-letter codes.
    for (const char* code : {"france", "gb", "en", "es", "de", "it", "pt", "be", "nl", "ch", "us", "br", "ar", "europe"}) {
        auto* cell = new QWidget;
        auto* cellLayout = new QVBoxLayout(cell);
        cellLayout->setContentsMargins(0, 0, 0, 0);
        cellLayout->addWidget(imageLabel(*ZNTImages::flagIcon(code)));
        QLabel* caption = page->plainLabel(code, 9, true);
        caption->setAlignment(Qt::AlignCenter);
        cellLayout->addWidget(caption);
        flagLayout->addWidget(cell, index / 7, index % 7);
        ++index;
    }
    page->addWidget(flags);
    return page;
}

// The braces give the section, the entry, its variants and the function that builds the page.
const GalleryRegistration registration{{"DesignSystem", "Pictograms", {"sports-and-flags"}, pictograms}};

}  // namespace
}  // namespace quorva::gallery
