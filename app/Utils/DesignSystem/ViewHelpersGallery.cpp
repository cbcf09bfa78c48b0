// Gallery entry: gradients, button backgrounds and the card shadow.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QPushButton>

namespace quorva::gallery {
namespace {

// The state name goes unused because the registration below declares one state, so the whole page
// is built on each call.
QWidget* gradients(const std::string&) {
    auto* page = new GalleryPage("Dégradés et aides de vue");
    for (auto [caption, brand] : {std::pair{"dégradé 1", GradientView::Brand::gradient1},
                                  std::pair{"dégradé 2", GradientView::Brand::gradient2}}) {
        auto* view = new GradientView(brand);
        view->setFixedHeight(48);
        page->addRow(caption, view);
    }
    // gradientImage returns nothing for an empty rectangle; at 220 by 32 it has a result, which
    // the dereference below relies on.
    const auto horizontal = gradientImage({GalleryPage::color(R::color::GradientGold1()),
                                           GalleryPage::color(R::color::GradientGold2())},
                                          true, QRect(0, 0, 220, 32));
    page->addRow("image horizontale", imageLabel(*horizontal));
    // Each tuple holds the address of a colour function, not a colour; the lookup runs inside the
    // loop, at colour().
    for (auto [caption, state, colour] :
         {std::tuple{"bouton normal", ControlState::normal, &R::color::content_Primary_ZNT},
          std::tuple{"bouton appuyé", ControlState::highlighted, &R::color::background_Variant_800},
          std::tuple{"bouton inactif", ControlState::disabled, &R::color::background_Disabled}}) {
        // The button is a local that never goes on the page; it only carries the image. It must be
        // resized before setBackgroundColor, since the image takes the button's size, here 200 by
        // 40.
        QPushButton button("Valider");
        button.resize(200, 40);
        setBackgroundColor(button, GalleryPage::color(colour()), state, 5);
        // Read back for the same state that was just set: the image is stored per state, and
        // nothing is stored for an absent colour.
        page->addRow(caption, imageLabel(*backgroundImage(button, state)));
    }
    auto* holder = new QWidget;
    auto* holderLayout = new QHBoxLayout(holder);
    holderLayout->setContentsMargins(12, 8, 12, 20);
    auto* card = new QWidget;
    card->setFixedSize(200, 60);
    // A plain child widget doesn't paint its Window colour by itself, so without this the palette
    // set below would not show.
    card->setAutoFillBackground(true);
    QPalette palette = card->palette();
    palette.setColor(QPalette::Window, GalleryPage::color(R::color::background_Reverse()));
    card->setPalette(palette);
    // A blur of 8 becomes a radius of 4, and a spread of 0 leaves the shadow without a path. The
    // offset moves it 4 down, towards the holder's larger bottom margin of 20.
    applyShadow(*card, GalleryPage::color(R::color::Shadow()), true, {0, 4}, 0.3f, 8, 0);
    holderLayout->addWidget(card);
    page->addRow("ombre de carte", holder);
    return page;
}

const GalleryRegistration registration{{"DesignSystem", "ViewHelpers", {"gradients-buttons-shadow"}, gradients}};

}  // namespace
}  // namespace quorva::gallery
