// Gallery entries of the shared components: pop-in, snackbar, buttons, labels, error view,
// toolbar and radio rows, badges and shapes, progress ring, chips, loaders, remote image.
#include "GalleryPage.h"
#include "GalleryRegistry.h"

#include "app/Utils/Buttons/FlatFilterButton.h"
#include "app/Utils/Buttons/LargeAreaButton.h"
#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/Buttons/SecondaryButton.h"
#include "app/Utils/ChipFilter/ChipFilterView.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Images/RemoteImage.h"
#include "app/Utils/Labels/AdjustedFontSizeLabel.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Loaders/AnimatedLoader.h"
#include "app/Utils/Loaders/ShimmerView.h"
#include "app/Utils/PageViewController/ZNTTabPager.h"
#include "app/Utils/PopIn/ZNTAlertViewManager.h"
#include "app/Utils/PopIn/ZNTBaseAlertView.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Snackbar/Snackbar.h"
#include "app/Utils/Views/BadgeView.h"
#include "app/Utils/Views/CircularProgress.h"
#include "app/Utils/Views/CounterIconView.h"
#include "app/Utils/Views/DashLine.h"
#include "app/Utils/Views/ErrorActionView.h"
#include "app/Utils/Views/InputAccessoryToolbar.h"
#include "app/Utils/Views/ItalicGreenShape.h"
#include "app/Utils/Views/OutcomeColors.h"
#include "app/Utils/Views/RadioButtonView.h"
#include "app/Utils/Views/SportIcon.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva::gallery {
namespace {

// Queues whose timers never fire: the gallery draws still pictures.
std::shared_ptr<platform::ManualQueue> stillQueue() {
    // Local to this file, so it is a different queue from the one GallerySupport hands out. The
    // pop-in, the snackbar and the progress rings share it, and nothing here advances it.
    static auto queue = std::make_shared<platform::ManualQueue>();
    return queue;
}

// Layout adoption gives the box ownership of the widgets. The stretch at the end absorbs spare
// width and keeps them at the left with the requested gap.
QWidget* row(std::initializer_list<QWidget*> widgets, int spacing = 12) {
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(spacing);
    for (QWidget* widget : widgets) {
        layout->addWidget(widget, 0, Qt::AlignVCenter);
    }
    layout->addStretch(1);
    return box;
}

QWidget* fixed(QWidget* widget, int width, int height) {
    widget->setFixedSize(width, height);
    return widget;
}

// A plain screen for the overlays to cover.
QWidget* sampleScreen(QWidget* parent) {
    auto* screen = new GalleryPage("Paris SG - Marseille", parent);
    screen->addRow("1", screen->plainLabel("2,10"));
    screen->addRow("N", screen->plainLabel("3,45"));
    screen->addRow("2", screen->plainLabel("3,20"));
    return screen;
}

// Sample pop-in with a title, a message and a button in one column. Its height follows from the
// column's layout, so longer texts or other margins need no new number here.
class NoticePopIn final : public ZNTBaseAlertView {
public:
    void setupView() override {
        auto* content = new QWidget;
        // A plain widget doesn't paint its Window colour as a child unless the fill is on; without
        // it the dimmed or covered screen could show through.
        content->setAutoFillBackground(true);
        QPalette palette = content->palette();
        palette.setColor(QPalette::Window, GalleryPage::color(R::color::background_Primary()));
        content->setPalette(palette);
        auto* layout = new QVBoxLayout(content);
        layout->setContentsMargins(24, 24, 24, 24);
        layout->setSpacing(16);
        auto* title = new ZNTLabel;
        title->setTextStyle(ZNTTextStyle::f_16_black_darkblue);
        title->setText(QString("MISE À JOUR DISPONIBLE"));
        auto* message = new ZNTLabel;
        message->setTextStyle(ZNTTextStyle::m_14_medium_darkblue);
        message->setText(QString("Une nouvelle version de l'application est disponible. Mettez-la à jour pour "
                                 "continuer à parier."));
        auto* button = new PrimaryButton(QRect(0, 0, 294, 48));
        button->setTitle(QString("Mettre à jour"));
        // Holds the button at its height of 48 when the column's layout redistributes space; the
        // rectangle given above is only its initial geometry.
        button->setFixedHeight(48);
        layout->addWidget(title);
        layout->addWidget(message);
        layout->addWidget(button);
        setContentView(content);
    }
    // Announces that the height depends on the width, so that Qt layouts consult heightForWidth
    // instead of relying on the size hint alone.
    bool hasHeightForWidth() const override { return true; }
    // Asks the content's layout for the height of the whole column at this width, margins
    // included. Until setupView has installed a content with a layout, the answer is 200.
    int heightForWidth(int width) const override {
        return contentView() && contentView()->layout() ? contentView()->layout()->totalHeightForWidth(width) : 200;
    }
};

// The state is ignored because the entry registers only one. The returned window owns the covered
// screen as its child.
QWidget* popIn(const std::string&) {
    platform::ui::Animations::setEnabled(false);
    auto* window = new platform::ui::Window;
    window->setFixedSize(390, 640);
    auto* screen = sampleScreen(window);
    // No layout manages the window's child here, so the screen is sized by hand to the window's
    // 390 by 640.
    screen->setGeometry(0, 0, 390, 640);
    // Provider and queue come before show, which receives nothing but the pop-in and so has to
    // find its window and its queue through the manager.
    ZNTAlertViewManager::setWindowProvider([window] { return window; });
    ZNTAlertViewManager::setMainQueue(stillQueue());
    ZNTAlertViewManager::show(ZNTBaseAlertView::make<NoticePopIn>());
    return window;
}

// Draws the band over a sample screen. The screen is created first, so that the band, which
// becomes a child of the host later, is stacked above it.
QWidget* snackbar(const std::string&) {
    platform::ui::Animations::setEnabled(false);
    auto* host = new QWidget;
    host->setFixedSize(390, 240);
    auto* screen = sampleScreen(host);
    screen->setGeometry(0, 0, 390, 240);
    // A band of its own per picture, so that light and dark pictures do not share one.
    auto* band = new Snackbar(stillQueue());
    // The text and shadow are set before present, so the band is complete when it is first placed.
    band->textLabel()->setText(QString("Impossible d'afficher les points de vente."));
    band->applyShadow();
    band->present(host, 0.3, 2.0);
    // Makes the host the owner of the band, which is then destroyed with the picture.
    band->setParent(host);
    return host;
}

// Shows the button kinds in their normal, disabled, pressed and bordered forms. The entry is 480
// wide because of these rows: 480 less 32 of page margins, 130 of caption and 12 of spacing leaves
// 306 for a button of 240, whereas the default of 390 would leave only 216.
QWidget* buttons(const std::string&) {
    auto* page = new GalleryPage("Boutons");
    auto* primary = new PrimaryButton(QRect(0, 0, 240, 48));
    primary->setTitle(QString("Valider mon pari"));
    page->addRow("PrimaryButton", fixed(primary, 240, 48));
    auto* disabled = new PrimaryButton(QRect(0, 0, 240, 48));
    disabled->setTitle(QString("Valider mon pari"));
    disabled->setEnabled(false);
    page->addRow("PrimaryButton inactif", fixed(disabled, 240, 48));
    auto* pressed = new PrimaryButton(QRect(0, 0, 240, 48));
    pressed->setTitle(QString("Valider mon pari"));
    // Sets the pressed look directly, as a still picture has no pointer to hold the button down.
    pressed->setDown(true);
    page->addRow("PrimaryButton appuyé", fixed(pressed, 240, 48));
    auto* secondary = new SecondaryButton;
    secondary->setTitle(QString("Annuler"));
    page->addRow("SecondaryButton", fixed(secondary, 240, 48));
    auto* bordered = new SecondaryButton;
    bordered->setHasBorder(true);
    bordered->setTitle(QString("Annuler"));
    page->addRow("SecondaryButton bordé", fixed(bordered, 240, 48));
    auto* filter = new FlatFilterButton;
    // Resource strings are std::string, and fromStdString reads them as UTF-8.
    filter->configure(QString::fromStdString(R::string::openBets::openBetsCompetitionsFilterLabel()),
                      ResourceLookup::image(R::image::sportsFilterFilterIcon(), QSize(16, 16)));
    page->addRow("FlatFilterButton", fixed(filter, 220, 36));
    auto* filterPressed = new FlatFilterButton;
    filterPressed->configure(QString::fromStdString(R::string::openBets::openBetsCompetitionsFilterLabel()),
                             ResourceLookup::image(R::image::sportsFilterFilterIcon(), QSize(16, 16)));
    filterPressed->setDown(true);
    page->addRow("FlatFilterButton appuyé", fixed(filterPressed, 220, 36));
    auto* large = new LargeAreaButton;
    large->setImage(ResourceLookup::image(R::image::deruvCloseBarIcon(), QSize(16, 16)));
    page->addRow("LargeAreaButton", fixed(large, 24, 24));
    return page;
}

QWidget* labels(const std::string&) {
    auto* page = new GalleryPage("Libellés");
    // Styles are chosen by name here, unlike the enum values used elsewhere in this file, so this
    // also exercises the lookup from a string. The caption is the style's own name.
    for (const char* style : {"m_14_medium_darkblue", "f_14_black_darkblue", "m_12_semibold_blue", "text_bold_14",
                              "text_semiBold_12"}) {
        auto* label = new ZNTLabel;
        label->setStyle(std::string(style));
        label->setText(QString("Paris SG - Marseille · 1,85"));
        page->addRow(style, label);
    }
    // The text and the starting font of 18 pixels are the same in the three boxes, so any
    // difference in the drawn size comes from the width of 260, 160 or 90.
    for (int width : {260, 160, 90}) {
        auto* adjusted = new AdjustedFontSizeLabel;
        QFont font = adjusted->font();
        font.setPixelSize(18);
        adjusted->setFont(font);
        adjusted->setText("Gain potentiel 1 234,50 €");
        // Fixed in both directions, so the row's layout can't widen the box and hide the effect of
        // a narrow width.
        adjusted->setFixedSize(width, 24);
        page->addRow(QString("ajusté %1 px").arg(width), adjusted);
    }
    return page;
}

// Derives the optional parts from the state: "full" gives title, message and action, "action-only"
// gives the action alone, and "empty" gives none. An unrecognised name takes the same path as
// "action-only", so a new state needs a branch of its own.
QWidget* errorView(const std::string& state) {
    const QRect frame(0, 0, 390, 420);
    std::optional<QString> title;
    std::optional<QString> message;
    std::optional<ErrorActionView::Action> action;
    if (state == "full") {
        title = QString("Une erreur est survenue");
        message = QString("Le contenu n'a pas pu être chargé. Vérifiez votre connexion puis réessayez.");
    }
    if (state != "empty") {
        // The callback does nothing, because the picture needs the button's label and not its
        // effect.
        action = ErrorActionView::Action{"Réessayer", [] {}};
    }
    auto* view = new ErrorActionView(frame, title, message, action, 40, 48);
    // Repeats the size of the frame as a fixed size, so that the later adjustSize can't shrink the
    // view, notably when it has no content.
    view->setFixedSize(390, 420);
    return view;
}

QWidget* controls(const std::string&) {
    auto* page = new GalleryPage("Barre de saisie et boutons radio");
    page->addWidget(new InputAccessoryToolbar);
    // std::pair deduces const char* for the titles, so literals of different lengths still have
    // one type and fit the same list. Only the first radio is selected, which shows both looks
    // together.
    for (auto [title, selected] : {std::pair{"Tous les sports", true}, std::pair{"Football", false},
                                   std::pair{"Tennis", false}}) {
        auto* radio = new RadioButtonView;
        radio->titleLabel()->setText(QString(title));
        radio->setSelected(selected);
        page->addWidget(radio);
    }
    return page;
}

QWidget* badges(const std::string&) {
    auto* page = new GalleryPage("Badges, compteurs et formes");
    auto* badgeHolder = new QWidget;
    badgeHolder->setFixedSize(40, 24);
    // The holder owns the badge, so the pointer is not kept. The rectangle centres it: (40 - 12) /
    // 2 = 14 across and (24 - 12) / 2 = 6 down.
    new BadgeView(QRect(14, 6, 12, 12), badgeHolder);
    page->addRow("BadgeView", badgeHolder);
    auto star = ResourceLookup::image(R::image::sportsFilterFilterIcon(), QSize(24, 24));
    std::vector<QWidget*> counters;
    // Covers a counter without a value, one with a single digit and one with three digits; an
    // absent count is distinct from zero, which is not drawn here.
    for (std::optional<int> count : {std::optional<int>(), std::optional<int>(1), std::optional<int>(125)}) {
        auto* counter = new CounterIconView;
        counter->configure(star, GalleryPage::color(R::color::content_Primary_ZNT()), count,
                           GalleryPage::color(R::color::content_Secondary()), 24, 24, -8, 8, 16);
        // The hint is read after configure, so that the fixed size belongs to the configured
        // content and not to an empty widget.
        counter->setFixedSize(counter->sizeHint());
        counters.push_back(counter);
    }
    // The indices rely on the loop above producing three counters; a count added there appears
    // only if it is added here too.
    page->addRow("CounterIconView", row({counters[0], counters[1], counters[2]}, 24));
    page->addRow("DashLine", fixed(new DashLine, 220, 4));
    page->addRow("ItalicGreenShape", fixed(new ItalicGreenShape, 40, 20));
    std::vector<QWidget*> rings;
    for (float progress : {0.0F, 42.0F, 100.0F}) {
        // Each ring gets the still queue, so nothing scheduled on it moves the ring while the
        // picture is taken.
        auto* ring = new CircularProgress(stillQueue());
        // The colours are plain fields, assigned before the progress is set so that the ring has
        // them from its first update.
        ring->outlineColor = GalleryPage::color(R::color::content_Secondary());
        ring->borderColor = GalleryPage::color(R::color::content_Divider());
        ring->setProgress(progress);
        rings.push_back(fixed(ring, 56, 56));
    }
    page->addRow("CircularProgress", row({rings[0], rings[1], rings[2]}));
    page->addRow("SportIcon", row({new SportIcon(100), new SportIcon(600), new SportIcon(1200), new SportIcon(987654)}));
    // Builds one outcome label, selected or not, to compare the colour pairs on their own
    // backgrounds. The background needs the fill to be on, and the palette's text colour applies
    // to whatever the spans below don't colour.
    auto colours = [](bool selected) {
        auto* label = new QLabel(QString("Paris SG  <b>1,85</b>"));
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, GalleryPage::color(selected ? R::color::content_Primary_ZNT()
                                                                       : R::color::background_Reverse()));
        palette.setColor(QPalette::WindowText, outcomeLabelColor(selected));
        label->setPalette(palette);
        // Replaces the constructor's text. The name and the odds take their colours from two
        // different functions, which one palette role could not express, so each is written into
        // its own span as #rrggbb. QLabel recognises the tags and treats the string as rich text.
        label->setText(QString("<span style='color:%1'>Paris SG</span>  <b style='color:%2'>1,85</b>")
                           .arg(outcomeLabelColor(selected).name(), oddsLabelColor(selected).name()));
        label->setContentsMargins(8, 6, 8, 6);
        return label;
    };
    page->addRow("issues", row({colours(false), colours(true)}));
    return page;
}

QWidget* chips(const std::string&) {
    auto* page = new GalleryPage("Filtres en puces");
    // The chips show the selected, plain and link styles side by side, with a gap of 6 instead of
    // the row's default of 12.
    page->addWidget(row({new ChipFilterView({"Tous", "all", ChipFilterStyle::selected}),
                         new ChipFilterView({"Football", "100", ChipFilterStyle::plain}),
                         new ChipFilterView({"Tennis", "600", ChipFilterStyle::plain}),
                         new ChipFilterView({"Voir plus", "more", ChipFilterStyle::link})},
                        6));
    // Kept on a row of its own so that a chip without a title can be judged apart from the others.
    page->addWidget(row({new ChipFilterView({"", "empty", ChipFilterStyle::plain})}));
    return page;
}

// Returns the loader itself for "animated-loader"; any other state produces the page with shimmers
// and the remote image.
QWidget* loaders(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    if (state == "animated-loader") {
        auto* loader = new AnimatedLoader;
        loader->setFixedSize(390, 360);
        loader->start();
        // Advanced by hand after start, so that the picture shows a chosen point of the animation
        // and doesn't depend on elapsed time.
        loader->animationView()->advance(12);
        return loader;
    }
    auto* page = new GalleryPage("Chargement");
    for (int offset : {0, 1, 2}) {
        auto* shimmer = new ShimmerView;
        // Assigned before startAnimation, so that the offset is known when the shimmer begins. The
        // three rows differ in this value alone.
        shimmer->initialOffset = offset;
        shimmer->setFixedSize(300, 60);
        shimmer->startAnimation();
        // Paused straight after starting to hold the shimmer still. The check covers a view that
        // has no animator after startAnimation.
        if (shimmer->animator()) shimmer->animator()->pause();
        page->addRow(QString("décalage %1").arg(offset), shimmer);
    }
    auto* image = new RemoteImageView;
    image->setFixedSize(300, 100);
    image->setRemoteImage("https://cdn.example/promo.png", std::nullopt, std::nullopt,
                          ResourceLookup::image(R::image::commonIconsAge(), QSize(48, 48)));
    page->addRow("image en échec", image);
    return page;
}

// A page of the tabbed pager: a title on the primary background.
class SamplePage final : public platform::ui::ViewController {
public:
    explicit SamplePage(QString title) : m_title(std::move(title)) {}
    void loadView() override {
        auto* page = new GalleryPage(m_title);
        page->addRow("Cote", page->plainLabel("1,85"));
        setView(page);
    }

private:
    QString m_title;
};

// Ties the segmented control, the pager and the list of pages together for one picture. It also
// serves as the page control's data source, so the page count and the current index are read from
// the same list that tab selection uses.
class SampleTabs final : public ZNTTabPager, public ZNTPageControlDataSource {
public:
    TabsSegmentedControl* segmentedControl() const override { return control; }
    ZNTPageViewController& pageViewController() const override { return *pager; }
    const std::vector<PageController>& pages() const override { return list; }
    int numberOfPages() override { return static_cast<int>(list.size()); }
    // Finds the pager's selected controller in the list by identity and returns its position, so
    // the second page gives 1. When nothing is selected, or the controller isn't in the list, it
    // returns 0.
    int currentPageIndex() override {
        const auto found = std::find(list.begin(), list.end(), pager->selectedViewController());
        return found == list.end() ? 0 : static_cast<int>(found - list.begin());
    }

    // Not owned: it stays null until tabPager creates the control, whose owner is then the box
    // that lays it out.
    TabsSegmentedControl* control = nullptr;
    std::shared_ptr<ZNTPageViewController> pager = std::make_shared<ZNTPageViewController>();
    std::vector<PageController> list;
};

// Assembles a working pager without a surrounding screen. The order matters: the control and pages
// are filled in first, then the pager is connected and sized, then the first page is set, and only
// then is another tab selected.
QWidget* tabPager(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    auto* box = new QWidget;
    box->setFixedSize(390, 320);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Shared so that the handler connected to the box at the end can hold a copy. Without that
    // copy the object would die on return, while the pager still had raw pointers to it.
    auto tabs = std::make_shared<SampleTabs>();
    tabs->control = new TabsSegmentedControl;
    tabs->control->setTitles({"Mes grilles", "En cours", "Terminées"});
    // Must match the control's titles in number and order, since a tab and its page are paired by
    // index.
    for (const char* title : {"Mes grilles", "En cours", "Terminées"}) {
        tabs->list.push_back(std::make_shared<SamplePage>(title));
    }
    // Both are raw pointers and keep nothing alive, so tabs has to outlast their use by the pager.
    tabs->pager->dataSource = tabs.get();
    tabs->pager->delegate = tabs.get();
    layout->addWidget(tabs->control);
    layout->addWidget(tabs->pager->view(), 1);
    // The box isn't shown yet and its layout hasn't run, so the view gets a working size by hand
    // before its layout is forced; the box's layout settles the final size later.
    tabs->pager->view()->resize(390, 280);
    tabs->pager->layoutIfNeeded();
    tabs->pager->setViewController(tabs->list.front(), ZNTPageViewControllerNavigationDirection::forward, false);
    // Connected after the first page is set, so that a query for the current index finds that page
    // in the list.
    tabs->pager->setPageControlDataSource(tabs.get());
    if (state == "second-tab") {
        // Indices start at 0, so this selects "En cours".
        tabs->selectPage(1);
    }
    // The pager and its pages live as long as the picture.
    QObject::connect(box, &QObject::destroyed, [tabs] { tabs->pager->setPageControlDataSource(nullptr); });
    return box;
}

// Constructing the elements adds the entries to the registry in this order; nothing reads the
// array itself. Each lists feature, screen, states, builder and optionally a width, which is
// otherwise 390. The state names reach the builder unchanged, so renaming one here means changing
// the comparison in builders that test it, such as errorView, loaders and tabPager.
const GalleryRegistration registrations[] = {
    GalleryRegistration{{"DesignSystem", "TabPager", {"first-tab", "second-tab"}, tabPager}},
    GalleryRegistration{{"DesignSystem", "PopIn", {"shown"}, popIn}},
    GalleryRegistration{{"DesignSystem", "Snackbar", {"message"}, snackbar}},
    GalleryRegistration{{"DesignSystem", "Buttons", {"all"}, buttons, 480}},
    GalleryRegistration{{"DesignSystem", "Labels", {"styles"}, labels, 480}},
    GalleryRegistration{{"DesignSystem", "ErrorActionView", {"full", "action-only", "empty"}, errorView}},
    GalleryRegistration{{"DesignSystem", "InputToolbarAndRadios", {"all"}, controls}},
    GalleryRegistration{{"DesignSystem", "BadgesAndShapes", {"all"}, badges, 480}},
    GalleryRegistration{{"DesignSystem", "ChipFilter", {"row"}, chips}},
    GalleryRegistration{{"DesignSystem", "Loaders", {"shimmer-and-image", "animated-loader"}, loaders}},
};

}  // namespace
}  // namespace quorva::gallery
