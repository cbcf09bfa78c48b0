// Gallery entry: badges, counters, shapes, progress rings, sport icons and outcome colours.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/BadgeView.h"
#include "app/Utils/Views/CircularProgress.h"
#include "app/Utils/Views/CounterIconView.h"
#include "app/Utils/Views/DashLine.h"
#include "app/Utils/Views/ItalicGreenShape.h"
#include "app/Utils/Views/OutcomeColors.h"
#include "app/Utils/Views/SportIcon.h"

#include <QtWidgets/QLabel>

#include <optional>
#include <vector>

namespace quorva::gallery {
namespace {

// The state is ignored, as the registration below lists only "all".
QWidget* badges(const std::string&) {
    auto* page = new GalleryPage("Badges, compteurs et formes");
    auto* badgeHolder = new QWidget;
    badgeHolder->setFixedSize(40, 24);
    // No layout places the badge, so its rectangle does: (40 - 12) / 2 = 14 and (24 - 12) / 2 = 6
    // centre it. The holder owns it, so the pointer need not be kept.
    new BadgeView(QRect(14, 6, 12, 12), badgeHolder);
    page->addRow("BadgeView", badgeHolder);
    auto star = ResourceLookup::image(R::image::sportsFilterFilterIcon(), QSize(24, 24));
    std::vector<QWidget*> counters;
    // No count, one digit and three digits. The empty optional means no count at all, which is
    // different from zero.
    for (std::optional<int> count : {std::optional<int>(), std::optional<int>(1), std::optional<int>(125)}) {
        auto* counter = new CounterIconView;
        counter->configure(star, GalleryPage::color(R::color::content_Primary_ZNT()), count,
                           GalleryPage::color(R::color::content_Secondary()), 24, 24, -8, 8, 16);
        counter->setFixedSize(counter->sizeHint());
        counters.push_back(counter);
    }
    // The indexes rely on the loop above making exactly three counters; a count added there
    // appears only if it is added here too.
    page->addRow("CounterIconView", row({counters[0], counters[1], counters[2]}, 24));
    page->addRow("DashLine", fixed(new DashLine, 220, 4));
    page->addRow("ItalicGreenShape", fixed(new ItalicGreenShape, 40, 20));
    std::vector<QWidget*> rings;
    // Three rings, matching the three indexes used in the row below.
    for (float progress : {0.0F, 42.0F, 100.0F}) {
        auto* ring = new CircularProgress(stillQueue());
        ring->outlineColor = GalleryPage::color(R::color::content_Secondary());
        ring->borderColor = GalleryPage::color(R::color::content_Divider());
        ring->setProgress(progress);
        rings.push_back(fixed(ring, 56, 56));
    }
    page->addRow("CircularProgress", row({rings[0], rings[1], rings[2]}));
    // The first three ids are those the sport chip gallery uses for Football, Tennis and Rugby.
    page->addRow("SportIcon", row({new SportIcon(100), new SportIcon(600), new SportIcon(1200), new SportIcon(987654)}));
    // Makes one sample of an outcome, name and odds, in the colours of the given selection state.
    auto colours = [](bool selected) {
        auto* label = new QLabel(QString("Paris SG  <b>1,85</b>"));
        // Without this the label would not paint the Window colour set below, and the text would
        // stand on the page's background.
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, GalleryPage::color(selected ? R::color::content_Primary_ZNT()
                                                                       : R::color::background_Reverse()));
        palette.setColor(QPalette::WindowText, outcomeLabelColor(selected));
        label->setPalette(palette);
        // Name and odds have separate colours while a palette offers one text colour, hence a span
        // for each. QColor::name() writes #rrggbb, so any transparency is dropped.
        label->setText(QString("<span style='color:%1'>Paris SG</span>  <b style='color:%2'>1,85</b>")
                           .arg(outcomeLabelColor(selected).name(), oddsLabelColor(selected).name()));
        label->setContentsMargins(8, 6, 8, 6);
        return label;
    };
    // Unselected first, then selected.
    page->addRow("issues", row({colours(false), colours(true)}));
    return page;
}

const GalleryRegistration registration{{"DesignSystem", "BadgesAndShapes", {"all"}, badges, 480}};

}  // namespace
}  // namespace quorva::gallery
