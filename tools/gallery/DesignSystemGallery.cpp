// Gallery entries of the design system: typefaces, text styles, colours, images,
// pictograms, formatting, attributed and HTML text, gradients and helpers, text field.
#include "GalleryPage.h"
#include "GalleryRegistry.h"

#include "app/Utils/DesignSystem/HtmlFormatter.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/DesignSystem/ZNTAttributedText.h"
#include "app/Utils/DesignSystem/ZNTTextField.h"
#include "app/Utils/Resources/ColorCatalog.h"
#include "app/Utils/Resources/R.h"

#include "designsystem/ZNTFontRegistry.h"
#include "designsystem/ZNTImages.h"
#include "designsystem/core/CurrencyFormatter.h"
#include "designsystem/core/DateFormatter.h"
#include "designsystem/core/DateHelper.h"
#include "designsystem/core/DecimalFormatter.h"

#include "platform/core/Clock.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>

#include <chrono>

namespace quorva::gallery {
namespace {

using namespace ZNTDesignSystem;

// The length is passed along because a string_view need not end in a null character.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The label has no parent yet; the layout or page it is added to takes it over. WindowText is the
// palette role a QLabel draws its text with.
QLabel* fontLabel(const QString& text, const QFont& font, const QColor& color) {
    auto* label = new QLabel(text);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

// Light text gets a dark backdrop so it stays readable on a light page.
QWidget* onBackdrop(QWidget* content, const QColor& textColor) {
    // Lightness runs from 0 (black) to 1 (white). Darker text comes back as the bare widget, so
    // the result is either the content itself or a box that owns it.
    if (textColor.lightnessF() < 0.8) {
        return content;
    }
    auto* box = new QWidget;
    // A plain child widget does not paint its own background; without this the palette colour set
    // below would not show.
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, GalleryPage::color(R::color::background_Variant_800()));
    box->setPalette(palette);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(content);
    return box;
}

QLabel* imageLabel(const QImage& image) {
    auto* label = new QLabel;
    label->setPixmap(QPixmap::fromImage(image));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// One row for each typeface, set in that face. A face the registry cannot give still gets its row,
// marked as unavailable, so a missing font shows on the page. The state is ignored, as this entry
// has a single one; the parameter is there because the registrations call all page functions
// alike.
QWidget* typefaces(const std::string&) {
    auto* page = new GalleryPage("Polices");
    for (ZNTFont face : ZNTFonts::allCases) {
        const auto font = ZNTFontRegistry::font(face, 20);
        page->addRow(qs(ZNTFonts::rawValue(face)),
                     font ? fontLabel("Cote 1,85 · Bleus", *font, GalleryPage::color(R::color::content_Reverse1()))
                          : page->plainLabel("indisponible"));
    }
    return page;
}

// These styles are given their colour here, unlike those of textStyles, which bring their own.
QWidget* textStyles2(const std::string&) {
    auto* page = new GalleryPage("Styles du design system");
    for (ZNTTextStyle2 style : ZNTTextStyles2::allCases) {
        page->addRow(qs(ZNTTextStyles2::rawValue(style)),
                     page->label(styledText("Pariez en toute sérénité", style,
                                            GalleryPage::color(R::color::content_Reverse1()), std::nullopt, false)));
    }
    return page;
}

// Shows one of two halves of the app's text styles: the "display" state keeps the styles whose raw
// name does not begin with 'm', the other state those that do.
QWidget* textStyles(const std::string& state) {
    auto* page = new GalleryPage(state == "montserrat" ? "Styles de l’app : Montserrat" : "Styles de l’app : titres et cotes");
    for (ZNTTextStyle style : ZNTTextStyles::allCases) {
        const bool display = ZNTTextStyles::rawValue(style)[0] != 'm';
        // For "montserrat" the right side is false, so a name such as m_14_bold_darkblue (false)
        // is kept and f_14_cotes_darkblue (true) is skipped; for "display" it is the reverse.
        if (display != (state == "display")) {
            continue;
        }
        // Styles larger than 40 show a short odds figure, as the longer sentence would make a very
        // wide row; a size of exactly 40 still gets the sentence.
        const AttributedString text = styledText(ZNTTextStyles::rawValue(style).size() > 0 && ZNTTextStyles::attributes(style).size > 40
                                                     ? QString("2,15")
                                                     : QString("Gains potentiels 1 234,50 €"),
                                                 style);
        // The colour comes from the first character of the styled text, and onBackdrop uses it to
        // decide on a dark box. A style without a colour counts as black and gets none.
        const QColor colour = text.attributesAt(0).foregroundColor.value_or(QColor(Qt::black));
        page->addRow(qs(ZNTTextStyles::rawValue(style)), onBackdrop(page->label(text), colour));
    }
    return page;
}

QWidget* colors(const std::string&) {
    auto* page = new GalleryPage("Couleurs");
    auto* grid = new QWidget;
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(6);
    // Counts colours, not grid rows: two colours share a row, each taking a swatch column and a
    // name column. Number 5 goes to row 2, with its swatch in column 2 and its name in column 3.
    int row = 0;
    for (const ColorResource* resource : R::color::all()) {
        auto* swatch = new QWidget;
        swatch->setFixedSize(36, 20);
        swatch->setAutoFillBackground(true);
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Window, GalleryPage::color(*resource));
        swatch->setPalette(palette);
        layout->addWidget(swatch, row / 2, (row % 2) * 2);
        layout->addWidget(page->plainLabel(QString::fromStdString(resource->name), 9), row / 2, (row % 2) * 2 + 1);
        ++row;
    }
    page->addWidget(grid);
    return page;
}

// Draws the whole image catalogue, six to a row, each picture over the end of its name.
QWidget* images(const std::string&) {
    auto* page = new GalleryPage("Images");
    auto* grid = new QWidget;
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    int index = 0;
    for (const ImageResource* resource : R::image::all()) {
        auto* cell = new QWidget;
        auto* cellLayout = new QVBoxLayout(cell);
        cellLayout->setContentsMargins(2, 2, 2, 2);
        cellLayout->setSpacing(1);
        const auto image = ResourceLookup::image(*resource, QSize(40, 32));
        // An image that cannot be loaded leaves a "?" in its cell, so the gap is visible and the
        // cell still has its caption.
        QLabel* picture = image ? imageLabel(*image) : page->plainLabel("?");
        picture->setAutoFillBackground(true);
        QPalette palette = picture->palette();
        // The tint is painted behind the picture and shows through its transparent parts, so a
        // pale image can still be made out.
        palette.setColor(QPalette::Window, GalleryPage::color(R::color::background_Ternary()));
        picture->setPalette(palette);
        cellLayout->addWidget(picture);
        // Keeps what follows the last slash, so "icons/sports/ball" becomes "ball"; a name without
        // a slash stays whole. The caption below then cuts it to 14 characters to fit the narrow
        // cell.
        QString name = QString::fromStdString(resource->name).section('/', -1);
        QLabel* caption = page->plainLabel(name.left(14), 7, true);
        caption->setAlignment(Qt::AlignCenter);
        cellLayout->addWidget(caption);
        // Filled row by row: number 13 goes to row 2, column 1.
        layout->addWidget(cell, index / 6, index % 6);
        ++index;
    }
    page->addWidget(grid);
    return page;
}

QWidget* pictograms(const std::string&) {
    auto* page = new GalleryPage("Pictogrammes des sports et drapeaux");
    page->addSection("Sports");
    auto* sports = new QWidget;
    auto* sportLayout = new QGridLayout(sports);
    int index = 0;
    for (long long id : {0LL, 100LL, 600LL, 700LL, 1100LL, 1200LL, 1900LL, 2100LL, 5000LL, 364700LL, 433100LL,
                         601600LL, 964500LL, 999LL}) {
        auto* cell = new QWidget;
        auto* cellLayout = new QVBoxLayout(cell);
        cellLayout->setContentsMargins(0, 0, 0, 0);
        // The result is used at once, so each id of the list must give an image; images() shows
        // how a missing one can be drawn instead. The flags below rely on the same rule.
        cellLayout->addWidget(imageLabel(*ZNTImages::sportIcon(id, QSize(40, 40))));
        QLabel* caption = page->plainLabel(QString::number(id), 9, true);
        caption->setAlignment(Qt::AlignCenter);
        cellLayout->addWidget(caption);
        // Seven to a row, so the 14 ids fill two rows exactly.
        sportLayout->addWidget(cell, index / 7, index % 7);
        ++index;
    }
    page->addWidget(sports);
    page->addSection("Drapeaux");
    auto* flags = new QWidget;
    auto* flagLayout = new QGridLayout(flags);
    // The flags have a grid of their own, so the count starts again; carried over from the sports
    // it would begin at row 2.
    index = 0;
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

// Shows the formatters' results beside the values they were given. The value on the left is
// written by Qt and not by the formatter, so a rounding or grouping mistake can be seen against
// it.
QWidget* formatting(const std::string&) {
    using namespace std::chrono;
    auto* page = new GalleryPage("Montants et dates");
    page->addSection("CurrencyFormatter (2 décimales / 0 minimum) · ShortCurrencyFormatter");
    // The amounts cover grouping, a whole number, less than one, more decimals than are shown,
    // zero and a negative. A formatter that gives no text leaves a dash.
    for (double amount : {1234.5, 12.0, 0.5, 1234567.891, 0.0, -5.0}) {
        const QString text = qs(CurrencyFormatter::string(amount, 2).value_or("—")) + "   ·   " +
                             qs(CurrencyFormatter::string(amount, 0).value_or("—")) + "   ·   " +
                             qs(ShortCurrencyFormatter::string(amount).value_or("—"));
        // Three fixed decimals, because Qt's default of six significant digits would write
        // 1234567.891 as 1.23457e+06.
        page->addRow(QString::number(amount, 'f', 3), page->label(styledText(text, ZNTTextStyle::m_14_semibold_darkblue)));
    }
    page->addSection("DecimalFormatter");
    for (double value : {2.0, 1.5, 1234.5}) {
        page->addRow(QString::number(value), page->label(styledText(qs(DecimalFormatter::string(value).value_or("—")),
                                                                    ZNTTextStyle::f_14_cotes_darkblue)));
    }
    page->addSection("Dates (vendredi 3 juillet 2026, 14h05 à Paris)");
    // The time is in UTC: 12:05 is 14:05 in Paris, two hours ahead in July. The manual clock stays
    // there, so the page looks the same on any day.
    const platform::Date now(sys_days(year{2026} / July / day{3}) + hours(12) + minutes(5));
    auto clock = std::make_shared<platform::ManualClock>(now);
    const DateHelper helper(clock, "Europe/Paris");
    const DateFormatter french("EEEE d MMMM yyyy", DateFormatter::kFrenchLocale, "Europe/Paris");
    const DateFormatter shortFrench("EEE d MMM 'à' HH:mm", DateFormatter::kFrenchLocale, "Europe/Paris");
    // The first date is 22:30 UTC on 2 July, which is 00:30 on 3 July in Paris: it counts as today
    // only if the day is taken in the Paris zone. The others are offsets in hours from now; 365
    // days back lands on 3 July 2025, as no 29 February lies between.
    const std::pair<const char*, platform::Date> dates[] = {
        {"aujourd’hui 00h30", platform::Date(sys_days(year{2026} / July / day{2}) + hours(22) + minutes(30))},
        {"maintenant", now},
        {"hier", now - hours(24)},
        {"l’an dernier", now - hours(24 * 365)},
        {"dans un mois", now + hours(24 * 31)},
    };
    for (const auto& [caption, date] : dates) {
        // Three readings of one date: the helper's, which depends on the clock above, then the
        // long and the short French pattern, which depend on the date alone.
        const QString text = qs(helper.timeOrDayMonth(date)) + "   ·   " + qs(french.string(date)) + "   ·   " +
                             qs(shortFrench.string(date));
        page->addRow(caption, page->label(styledText(text, ZNTTextStyle::m_12_medium_darkblue)));
    }
    return page;
}

// The "links" state shows text with links in it; any other state shows the alignments.
QWidget* attributedText(const std::string& state) {
    auto* page = new GalleryPage(state == "links" ? "Texte avec liens" : "Alignements");
    if (state == "links") {
        auto* view = new QTextBrowser;
        view->setFrameShape(QFrame::NoFrame);
        // A text browser scrolls and does not grow with its text, so its height is set by hand.
        view->setFixedHeight(90);
        // The link phrases repeat words of the sentence exactly, accents included; a change to the
        // sentence must be made in both places.
        setAttributedText(*view,
                          styledText("En continuant, vous acceptez nos conditions générales et notre charte vie privée.",
                                     ZNTTextStyle::m_14_medium_darkblue80),
                          TextLinks{{"conditions générales", QUrl("https://example.org/cgu")},
                                    {"charte vie privée", QUrl("https://example.org/charte")}},
                          GalleryPage::color(R::color::content_Primary_ZNT()));
        page->addWidget(view);
        AttributedString underlined = styledText("Gérer mes notifications", ZNTTextStyle::m_12_semibold_blue);
        underlined.withLink("Gérer", QUrl("https://example.org"));
        page->addRow("withLink", page->label(underlined));
    } else {
        for (auto [caption, alignment] : {std::pair{"naturel", Qt::Alignment(Qt::AlignLeft)},
                                          std::pair{"centré", Qt::Alignment(Qt::AlignHCenter)},
                                          std::pair{"à droite", Qt::Alignment(Qt::AlignRight)}}) {
            page->addRow(caption, page->label(styledText("Mise totale 10,00 €", ZNTTextStyle::m_14_bold_darkblue, alignment)));
        }
    }
    return page;
}

QWidget* htmlText(const std::string&) {
    auto* page = new GalleryPage("Édito HTML");
    // The sample mixes bold text, paragraphs and a list to exercise the formatter. The result is
    // used below without a test, so this HTML must stay something it can turn into text.
    const auto text = HtmlFormatter::attributedString(
        "<p><b>Choc au sommet</b> ce soir au Parc : les deux premiers s’affrontent.</p>"
        "<ul><li>5 victoires de suite à domicile</li><li>Meilleure défense du championnat</li></ul>"
        "<p>Un match à ne pas manquer, à suivre en direct dans l’app.</p>",
        GalleryPage::color(R::color::content_Reverse1()));
    page->addWidget(page->label(*text));
    return page;
}

QWidget* gradients(const std::string&) {
    auto* page = new GalleryPage("Dégradés et aides de vue");
    for (auto [caption, brand] : {std::pair{"dégradé 1", GradientView::Brand::gradient1},
                                  std::pair{"dégradé 2", GradientView::Brand::gradient2}}) {
        auto* view = new GradientView(brand);
        view->setFixedHeight(48);
        page->addRow(caption, view);
    }
    // Drawn as an image and not as a widget, to show the helper that yields a picture of the
    // gradient; the rectangle gives its size.
    const auto horizontal = gradientImage({GalleryPage::color(R::color::GradientGold1()),
                                           GalleryPage::color(R::color::GradientGold2())},
                                          true, QRect(0, 0, 220, 32));
    page->addRow("image horizontale", imageLabel(*horizontal));
    // Each row holds the address of a colour function, called further down, so the loop names the
    // colours without building them first.
    for (auto [caption, state, colour] :
         {std::tuple{"bouton normal", ControlState::normal, &R::color::content_Primary_ZNT},
          std::tuple{"bouton appuyé", ControlState::highlighted, &R::color::background_Variant_800},
          std::tuple{"bouton inactif", ControlState::disabled, &R::color::background_Disabled}}) {
        QPushButton button("Valider");
        // The button lives on the stack and is never shown or put in a layout, so nothing else
        // would give it a size.
        button.resize(200, 40);
        // The background is set and read back for the same state, so the pressed and disabled
        // looks can be shown without pressing or disabling anything. The label keeps its own
        // picture, and the button may go at the end of each turn.
        setBackgroundColor(button, GalleryPage::color(colour()), state, 5);
        page->addRow(caption, imageLabel(*backgroundImage(button, state)));
    }
    auto* holder = new QWidget;
    auto* holderLayout = new QHBoxLayout(holder);
    // The space around the card leaves room for its shadow, with the most below, where the shadow
    // falls lower than the card.
    holderLayout->setContentsMargins(12, 8, 12, 20);
    auto* card = new QWidget;
    card->setFixedSize(200, 60);
    card->setAutoFillBackground(true);
    QPalette palette = card->palette();
    palette.setColor(QPalette::Window, GalleryPage::color(R::color::background_Reverse()));
    card->setPalette(palette);
    applyShadow(*card, GalleryPage::color(R::color::Shadow()), true, {0, 4}, 0.3f, 8, 0);
    holderLayout->addWidget(card);
    page->addRow("ombre de carte", holder);
    return page;
}

// Three states of one field: "empty" sets nothing, "plain" sets a text without a style, and
// "styled" sets both.
QWidget* textField(const std::string& state) {
    auto* page = new GalleryPage("Champ stylé");
    auto* field = new ZNTTextField;
    if (state == "styled") {
        field->setStyledText(QString("1,85"));
        // Set after the text, so this state also shows a style being applied to a text already in
        // the field.
        field->setStyle(QString("f_14_cotes_darkblue"));
    } else if (state == "plain") {
        field->setStyledText(QString("Samedi 4 juillet"));
    }
    page->addRow(state == "empty" ? "vide" : state == "plain" ? "sans style" : "f_14_cotes_darkblue", field);
    return page;
}

// One entry for each page function, with the states it can be drawn in. The state names must match
// the words the functions compare with: a misspelt one would not be refused there but would fall
// to the last branch, as "alignment" does on purpose in attributedText.
const GalleryRegistration registrations[] = {
    GalleryRegistration{{"DesignSystem", "Typefaces", {"specimen"}, typefaces}},
    GalleryRegistration{{"DesignSystem", "TextStyles2", {"all"}, textStyles2, 480}},
    GalleryRegistration{{"DesignSystem", "TextStyles", {"montserrat", "display"}, textStyles, 520}},
    GalleryRegistration{{"DesignSystem", "Colors", {"palette"}, colors}},
    GalleryRegistration{{"DesignSystem", "Images", {"catalogue"}, images, 420}},
    GalleryRegistration{{"DesignSystem", "Pictograms", {"sports-and-flags"}, pictograms}},
    GalleryRegistration{{"DesignSystem", "Formatting", {"money-and-dates"}, formatting, 640}},
    GalleryRegistration{{"DesignSystem", "AttributedText", {"links", "alignment"}, attributedText}},
    GalleryRegistration{{"DesignSystem", "HtmlText", {"edito"}, htmlText}},
    GalleryRegistration{{"DesignSystem", "ViewHelpers", {"gradients-buttons-shadow"}, gradients}},
    GalleryRegistration{{"DesignSystem", "TextField", {"empty", "plain", "styled"}, textField}},
};

}  // namespace
}  // namespace quorva::gallery
