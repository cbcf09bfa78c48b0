// Declarative button styles, the tappable counter icon and radio rows, and a screen switched
// between appearances while shown.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"

#include "app/Utils/Buttons/DeclarativeButton.h"
#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/Buttons/ZNTPrimaryButtonStyle.h"
#include "app/Utils/Buttons/ZNTSecondaryButtonStyle.h"
#include "app/Utils/DesignSystem/AppearanceSwitch.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/CounterIconView.h"
#include "app/Utils/Views/DashLine.h"
#include "app/Utils/Views/RadioButtonView.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace quorva::gallery {
namespace {

// Shows both styles on one page, so the state argument is not used. The long label covers wrapping
// over several lines.
QWidget* buttonStyles(const std::string&) {
    auto* page = new GalleryPage("Styles de bouton");
    page->addSection("ZNTPrimaryButtonStyle");
    page->addWidget(new DeclarativeButton("Générer mon code", std::make_shared<ZNTPrimaryButtonStyle>()));
    page->addWidget(new DeclarativeButton("Un libellé assez long pour passer sur deux lignes dans le bouton",
                                          std::make_shared<ZNTPrimaryButtonStyle>()));
    page->addSection("ZNTSecondaryButtonStyle");
    page->addWidget(new DeclarativeButton("Voir mes paris", std::make_shared<ZNTSecondaryButtonStyle>()));
    auto* pressed = new DeclarativeButton("Appuyé : même aspect", std::make_shared<ZNTSecondaryButtonStyle>());
    // Held down, yet expected to look like the one above: ButtonStyle receives no button state to
    // paint by.
    pressed->setDown(true);
    page->addWidget(pressed);
    return page;
}

// Makes one sample counter, the count being the only thing that varies. It has no parent yet; the
// layout it is added to provides one.
CounterIconView* counter(std::optional<int> count) {
    auto* view = new CounterIconView;
    view->configure(ResourceLookup::image(R::image::sportsFilterFilterIcon(), QSize(24, 24)),
                    GalleryPage::color(R::color::content_Primary_ZNT()), count,
                    GalleryPage::color(R::color::content_Secondary()), 24, 24, -8, 8, 16);
    // The hint is read after configure(), and a fixed size does not follow later changes:
    // configuring the view again would need this call again.
    view->setFixedSize(view->sizeHint());
    return view;
}

// Only "pressed" is told apart; with any other state the controls are drawn at rest.
QWidget* tappableControls(const std::string& state) {
    auto* page = new GalleryPage("Compteur et boutons radio");
    auto* counters = new QWidget;
    auto* row = new QHBoxLayout(counters);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(24);
    // Covers no count, a single digit and three digits. The optionals are spelled out because the
    // elements of a braced list in a loop must share one type.
    for (std::optional<int> count : {std::optional<int>(), std::optional<int>(3), std::optional<int>(125)}) {
        CounterIconView* view = counter(count);
        view->setDown(state == "pressed");
        row->addWidget(view);
    }
    // Takes up the spare width, so the counters stay together on the left.
    row->addStretch(1);
    page->addRow("CounterIconView", counters);
    // Both pairs deduce to const char* and bool, so the list has one type although the titles
    // differ in length. One row is selected and the other not, and "pressed" holds both down.
    for (auto [title, selected] : {std::pair{"Tous les sports", false}, std::pair{"Football", true}}) {
        auto* radio = new RadioButtonView;
        radio->titleLabel()->setText(QString(title));
        radio->setSelected(selected);
        radio->setDown(state == "pressed");
        page->addWidget(radio);
    }
    return page;
}

// The primary background, taken at paint time like every app view.
class Backdrop final : public QWidget {
protected:
    // Looks the colour up again at each paint, so after a switch a repaint is enough and nothing
    // stored has to be renewed.
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), GalleryPage::color(R::color::background_Primary()));
    }
};

// Built in the other appearance, then switched to this one while on screen: every element
// must look as if it had been built in it.
QWidget* switchedWhileShown(const std::string&) {
    // Read before the next line overwrites it, as it is needed again at the end.
    const Appearance target = currentAppearance();
    // With a light target everything below is built in dark, and the other way round.
    setCurrentAppearance(target == Appearance::light ? Appearance::dark : Appearance::light);
    auto* screen = new Backdrop;
    auto* layout = new QVBoxLayout(screen);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    auto* title = new ZNTLabel;
    title->setTextStyle(ZNTTextStyle::f_16_black_darkblue);
    title->setText(QString("Mes paris en cours"));
    layout->addWidget(title);
    auto* button = new PrimaryButton(QRect(0, 0, 240, 48));
    button->setTitle(QString("Valider"));
    button->setFixedSize(240, 48);
    layout->addWidget(button);
    auto* divider = new DashLine;
    divider->setFixedHeight(4);
    layout->addWidget(divider);
    auto* radio = new RadioButtonView;
    radio->titleLabel()->setText(QString("Football"));
    radio->setSelected(true);
    layout->addWidget(radio);
    // Without an alignment the column would centre this fixed-size view.
    layout->addWidget(counter(7), 0, Qt::AlignLeft);
    layout->addWidget(new DeclarativeButton("Générer mon code", std::make_shared<ZNTSecondaryButtonStyle>()));
    // Must come before the switch. If the appearance changed first, the first paint would already
    // use the target's colours, and an element that fails to follow a switch could go unnoticed.
    screen->show();
    switchAppearance(target);
    return screen;
}

// Built during static initialisation, with no call needed from elsewhere. tappableControls
// compares its argument with "pressed", so the spelling has to stay the same in both places.
const GalleryRegistration registrations[] = {
    GalleryRegistration{{"DesignSystem", "ButtonStyles", {"all"}, buttonStyles}},
    GalleryRegistration{{"DesignSystem", "CounterAndRadio", {"normal", "pressed"}, tappableControls}},
    GalleryRegistration{{"DesignSystem", "AppearanceSwitch", {"switched-while-shown"}, switchedWhileShown}},
};

}  // namespace
}  // namespace quorva::gallery
