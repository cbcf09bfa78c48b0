// Gallery entry: the buttons in their states.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/Buttons/FlatFilterButton.h"
#include "app/Utils/Buttons/LargeAreaButton.h"
#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/Buttons/SecondaryButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

namespace quorva::gallery {
namespace {

// Puts the states side by side on one page, which is why the state argument is not used. The
// buttons are made without a parent and handed to the page through fixed().
QWidget* buttons(const std::string&) {
    auto* page = new GalleryPage("Boutons");
    auto* primary = new PrimaryButton(QRect(0, 0, 240, 48));
    primary->setTitle(QString("Valider mon pari"));
    page->addRow("PrimaryButton", fixed(primary, 240, 48));
    // Same title and size as its neighbours, so that the state is the only visible difference.
    auto* disabled = new PrimaryButton(QRect(0, 0, 240, 48));
    disabled->setTitle(QString("Valider mon pari"));
    disabled->setEnabled(false);
    page->addRow("PrimaryButton inactif", fixed(disabled, 240, 48));
    auto* pressed = new PrimaryButton(QRect(0, 0, 240, 48));
    pressed->setTitle(QString("Valider mon pari"));
    // Gives the pressed look without a mouse; setDown() sends no pressed or clicked signal.
    pressed->setDown(true);
    page->addRow("PrimaryButton appuyé", fixed(pressed, 240, 48));
    auto* secondary = new SecondaryButton;
    secondary->setTitle(QString("Annuler"));
    page->addRow("SecondaryButton", fixed(secondary, 240, 48));
    auto* bordered = new SecondaryButton;
    // The border is all that sets this one apart from the secondary button above.
    bordered->setHasBorder(true);
    bordered->setTitle(QString("Annuler"));
    page->addRow("SecondaryButton bordé", fixed(bordered, 240, 48));
    auto* filter = new FlatFilterButton;
    filter->configure(QString::fromStdString(R::string::openBets::openBetsCompetitionsFilterLabel()),
                      ResourceLookup::image(R::image::sportsFilterFilterIcon(), QSize(16, 16)));
    page->addRow("FlatFilterButton", fixed(filter, 220, 36));
    // A second widget configured alike, since one button can show only one state at a time.
    auto* filterPressed = new FlatFilterButton;
    filterPressed->configure(QString::fromStdString(R::string::openBets::openBetsCompetitionsFilterLabel()),
                             ResourceLookup::image(R::image::sportsFilterFilterIcon(), QSize(16, 16)));
    filterPressed->setDown(true);
    page->addRow("FlatFilterButton appuyé", fixed(filterPressed, 220, 36));
    // The icon is requested at 16 by 16 for a frame of 24 by 24, which leaves 8 to spare in each
    // direction.
    auto* large = new LargeAreaButton;
    large->setImage(ResourceLookup::image(R::image::deruvCloseBarIcon(), QSize(16, 16)));
    page->addRow("LargeAreaButton", fixed(large, 24, 24));
    return page;
}

// Registered by constructing a namespace-scope object at start-up. The single state "all" suits a
// builder that ignores its argument; splitting the page by state would need both changed.
const GalleryRegistration registration{{"DesignSystem", "Buttons", {"all"}, buttons, 480}};

}  // namespace
}  // namespace quorva::gallery
