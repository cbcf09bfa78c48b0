/*
 * Draws the side menu and keeps track of which sections are folded. Sections arrive through
 * display, which stores them and resets the folding; reloadSections then throws away the old cells
 * and builds new ones from the stored list. Taps go through didSelectRow, which either changes the
 * folding and rebuilds, or passes the choice to the presenter. loadView has to run before cells
 * can appear, and the presenter must be given the view before it is asked for a build, or its
 * sections reach nobody.
 */
#include "app/Feature/Menu/Presentation/MenuViewController.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/DesignSystem/ZNTAttributedText.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/DividerLine.h"
#include "app/Utils/DesignSystem/ScrollIndicatorStyle.h"

#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/Window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <map>

namespace quorva {

namespace {

QString text(const std::string& value) { return QString::fromStdString(value); }

void identify(QObject* object, const std::string& identifier) { platform::ui::setAccessibilityIdentifier(object, identifier); }

// Images of the menu's own folder that the generated accessors do not list.
const ImageResource& menuImage(const char* name) {
    // Entries are created on first use and kept for the life of the program. A std::map does not
    // move its elements on insertion, so the returned references stay valid as more images are
    // added.
    static std::map<std::string, ImageResource> images;
    auto found = images.find(name);
    if (found == images.end()) found = images.emplace(name, ImageResource{&R::hostingBundle(), name}).first;
    return found->second;
}

QPixmap pixmap(const ImageResource& resource, QSize size) {
    const auto image = ResourceLookup::image(resource, size);
    // An image that is not found gives an empty pixmap; labels with a fixed size still keep their
    // place in the row.
    return image ? QPixmap::fromImage(*image) : QPixmap();
}

// A tappable cell: its content is laid out in it, it draws nothing itself.
class MenuCell final : public QAbstractButton {
public:
    explicit MenuCell(QWidget* parent) : QAbstractButton(parent) {
        setCursor(Qt::PointingHandCursor);
        // At least its row height, taller when its title wraps; never squeezed by a long list.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    }

protected:
    // QAbstractButton leaves paintEvent pure virtual, so the class needs this empty override to be
    // instantiated at all.
    void paintEvent(QPaintEvent*) override {}
};

// The heading of a section: picture, title, the new-promotion badge and the chevron of an
// unfolding section (up when unfolded).
MenuCell* headingCell(QWidget* parent, const MenuTableViewSection& section, bool isExpanded) {
    auto* cell = new MenuCell(parent);
    cell->setMinimumHeight(52);
    identify(cell, section.accessibilityIdentifier());
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(12);
    auto* picture = new QLabel(cell);
    picture->setPixmap(pixmap(section.image(), QSize(24, 24)));
    picture->setFixedSize(24, 24);
    row->addWidget(picture);
    auto* title = new ZNTLabel(cell);
    title->setAttributedText(styledText(text(section.title()), ZNTTextStyle::m_14_semibold_textternary));
    row->addWidget(title);
    if (section.kind == MenuTableViewSection::Kind::promos && section.isNewPromoAvailable) {
        auto* badge = new QLabel(QStringLiteral("NEW"), cell);
        identify(badge, "vod.evidavozide.menu.newbadge");
        // The fallback colours apply when the lookup finds none, so the badge keeps its contrast
        // either way.
        const QColor fill = ResourceLookup::color(R::color::content_Secondary()).value_or(QColor(0, 200, 120));
        // Night ink on the green: white reads at 2.3:1 there, night at 7:1 and more in both looks.
        const QColor ink = ResourceLookup::color(R::color::content_Night()).value_or(QColor(10, 27, 61));
        badge->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 8px; padding: 1px 6px;"
                                            " font-size: 10px; font-weight: 700; }")
                                 .arg(fill.name(), ink.name()));
        badge->setFixedHeight(18);
        row->addWidget(badge, 0, Qt::AlignVCenter);
    }
    // The stretch takes up the free width, which keeps title and badge at the left and pushes the
    // chevron to the right edge.
    row->addStretch(1);
    if (!section.items().empty()) {
        auto* chevron = new QLabel(cell);
        QPixmap up = pixmap(menuImage("Navigation/chevronUp"), QSize(16, 16));
        // One picture serves both states: the upward chevron is turned by 180 degrees for a folded
        // section.
        chevron->setPixmap(isExpanded ? up : up.transformed(QTransform().rotate(180)));
        identify(chevron, isExpanded ? "vod.evidavozide.menu.header.chevronExpanded"
                                     : "vod.evidavozide.menu.header.chevronNotExpanded");
        row->addWidget(chevron);
    }
    return cell;
}

MenuCell* itemCell(QWidget* parent, MenuTableViewItem item) {
    auto* cell = new MenuCell(parent);
    cell->setMinimumHeight(44);
    identify(cell, accessibilityIdentifier(item));
    auto* row = new QHBoxLayout(cell);
    // The left margin of 52 lines the text up with the heading's title: 16 of heading margin, 24
    // of picture and 12 of spacing.
    row->setContentsMargins(52, 0, 16, 0);
    auto* label = new ZNTLabel(cell);
    label->setAttributedText(styledText(text(title(item)), ZNTTextStyle::m_14_medium_darkblue80));
    row->addWidget(label);
    return cell;
}

// The menu's header: logo and close button over the brand gradient.
class MenuHeaderView final : public GradientView {
public:
    MenuHeaderView(QWidget* parent, std::function<void()> onClose) : GradientView(Brand::gradient1, parent) {
        // Equal heights of 0.5 with x going from 0 to 1 make the gradient run straight from left
        // to right.
        layer().startPoint = {0, 0.5};
        layer().endPoint = {1, 0.5};
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(14, 10, 28, 24);
        auto* logo = new QLabel(this);
        logo->setPixmap(pixmap(R::image::logosQsznta(), QSize(178, 24)));
        logo->setFixedSize(178, 24);
        identify(logo, "vod.evidavozide.menu.logo");
        row->addWidget(logo);
        row->addStretch(1);
        auto* close = new QToolButton(this);
        // The cross is drawn dark; on the brand gradient it shows in white.
        if (const auto cross = ResourceLookup::image(R::image::navigationCloseMenu(), QSize(16, 16))) {
            close->setIcon(QIcon(QPixmap::fromImage(tintedTemplate(*cross, QColor(Qt::white)))));
        }
        close->setIconSize(QSize(16, 16));
        close->setAutoRaise(true);
        close->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
        identify(close, "vod.evidavozide.menu.closebutton");
        // onClose is called without a check, so the caller must pass a callable that is not empty.
        QObject::connect(close, &QToolButton::clicked, this, [onClose = std::move(onClose)] { onClose(); });
        row->addWidget(close);
    }
};

}  // namespace

MenuViewController::MenuViewController(std::shared_ptr<MenuPresenterProtocol> presenter)
    : m_presenter(std::move(presenter)) {}

void MenuViewController::loadView() {
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("vod.evidavozide.menu"));
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // m_closeMenu is read at the moment of the click, so setCloseMenu may be called after the view
    // has been loaded, and a menu without it ignores the button.
    layout->addWidget(new MenuHeaderView(root, [this] {
        if (m_closeMenu) m_closeMenu();
    }));
    m_menuHeaderDivider = new DividerLine(root);
    m_menuHeaderDivider->setObjectName(QStringLiteral("vod.evidavozide.menu.headerDivider"));
    layout->addWidget(m_menuHeaderDivider);

    m_body = new QWidget(root);
    m_body->setAutoFillBackground(true);
    auto* bodyLayout = new QVBoxLayout(m_body);
    bodyLayout->setContentsMargins(0, 8, 0, 16);
    auto* scroll = new QScrollArea(m_body);
    m_scroll = scroll;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(transparentScrollAreaStyleSheet());
    m_list = new QWidget;
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(0);
    // This stretch stays the last item of the list for good: it holds the rows at the top when
    // there are few, and reloadSections relies on it when clearing and inserting.
    m_listLayout->addStretch(1);
    // The scroll area takes ownership of the list here, which is why the list was created without
    // a parent.
    scroll->setWidget(m_list);
    identify(scroll, "vod.evidavozide.menu.tableview");
    bodyLayout->addWidget(scroll, 1);

    auto* social = new QHBoxLayout;
    social->setSpacing(24);
    social->addStretch(1);
    // The method to call is passed as a member pointer on the protocol, so one helper serves all
    // three buttons.
    const auto socialButton = [&](const char* title, const ImageResource& image, const char* identifier,
                                  void (MenuPresenterProtocol::*open)()) {
        auto* button = new QToolButton(m_body);
        button->setText(QString::fromUtf8(title));
        button->setIcon(ResourceLookup::icon(image, QSize(30, 30)));
        button->setIconSize(QSize(30, 30));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        const auto [font, color] = ResourceLookup::fontAndColor(ZNTTextStyle::m_10_medium_darkblue);
        // The font is set once here; the text colour is left to applyColors because it has to
        // follow the appearance.
        if (font) button->setFont(*font);
        identify(button, identifier);
        // The member pointer is captured by value because the click comes long after this helper's
        // parameters are gone.
        connect(button, &QToolButton::clicked, this, [this, open] {
            if (m_presenter) ((*m_presenter).*open)();
        });
        social->addWidget(button);
        m_socialButtons.emplace_back(button);
    };
    socialButton("Newsletter", menuImage("Navigation/MenuAction/contact"), "vod.evidavozide.menu.newsletterbutton",
                 &MenuPresenterProtocol::openNewsletter);
    socialButton("Facebook", menuImage("Navigation/MenuAction/facebook"), "vod.evidavozide.menu.facebookbutton",
                 &MenuPresenterProtocol::openFacebook);
    socialButton("Twitter", menuImage("Navigation/MenuAction/twitter"), "vod.evidavozide.menu.twitterbutton",
                 &MenuPresenterProtocol::openTwitter);
    social->addStretch(1);
    bodyLayout->addLayout(social);
    layout->addWidget(m_body, 1);
    setView(root);
    // Comes last because applyColors needs the body, the buttons and the divider to exist.
    applyColors();
}

// Looks the colours up again at each call, so it serves both the first load and a change of
// appearance. Before loadView there is no body and the call does nothing.
void MenuViewController::applyColors() {
    if (!m_body) return;
    QPalette palette = m_body->palette();
    palette.setColor(QPalette::Window, ResourceLookup::color(R::color::background_Primary()).value_or(QColor(Qt::white)));
    m_body->setPalette(palette);
    for (const auto& button : m_socialButtons) {
        if (!button) continue;
        const auto [font, color] = ResourceLookup::fontAndColor(ZNTTextStyle::m_10_medium_darkblue);
        QPalette buttonPalette = button->palette();
        if (color) buttonPalette.setColor(QPalette::ButtonText, *color);
        button->setPalette(buttonPalette);
    }
    // The hairline separates the header only on the dark look, where the gradient meets the dark list.
    if (m_menuHeaderDivider) m_menuHeaderDivider->setVisible(currentAppearance() == Appearance::dark);
}

void MenuViewController::traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) {
    ViewController::traitCollectionDidChange(previous);
    applyColors();
    // Cells take their pictures and colours when they are created, so a new look means building
    // them again. Folding survives, since reloadSections does not touch m_collapsedSections.
    reloadSections();
}

void MenuViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    // This shared_ptr shares ownership with the controller but points at its MenuViewProtocol
    // part. The presenter keeps it weakly, so the menu is not kept alive by its own presenter.
    m_presenter->setView(std::shared_ptr<MenuViewProtocol>(shared_from_this(), this));
    m_presenter->buildSections(false);
}

void MenuViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    // With an empty view, a promotions answer that arrives after the menu has gone is built but
    // not displayed.
    if (m_presenter) m_presenter->setView({});
}

void MenuViewController::refreshMenu() {
    if (!m_presenter) return;
    // The panel lives beside the tabs, which do not forward their appearance to it: it attaches
    // itself whenever it slides in.
    m_presenter->setView(std::shared_ptr<MenuViewProtocol>(shared_from_this(), this));
    // The first build is displayed during this call, so the view has to be set before it.
    m_presenter->refreshMenu();
}

// Help and legal start folded after each display, whatever was open before. Both lists must be
// filled before reloadSections, which reads them together.
void MenuViewController::display(const std::vector<MenuTableViewSection>& sections) {
    m_collapsedSections.clear();
    for (const auto& section : sections) {
        if (section.kind == MenuTableViewSection::Kind::help || section.kind == MenuTableViewSection::Kind::legalAndRules) {
            m_collapsedSections.push_back(section);
        }
    }
    m_allSections = sections;
    reloadSections();
}

bool MenuViewController::isCollapsed(const MenuTableViewSection& section) const {
    // Folding is looked up by comparing sections, not by position, so it does not depend on where
    // a section stands in the list.
    return std::find(m_collapsedSections.begin(), m_collapsedSections.end(), section) != m_collapsedSections.end();
}

void MenuViewController::didSelectRow(std::size_t sectionIndex, std::size_t row) {
    if (sectionIndex >= m_allSections.size()) return;
    // A copy, not a reference: a display call made while the presenter handles the tap would
    // replace m_allSections.
    const MenuTableViewSection section = m_allSections[sectionIndex];
    const auto items = section.items();
    if (row >= 1) {
        // Rows are shifted by one because of the heading: row 3 is items[2]. A row past the end is
        // ignored.
        if (row - 1 < items.size() && m_presenter) m_presenter->didSelect(items[row - 1]);
        return;
    }
    // A tap on a heading has three outcomes, tried in this order: a folded section unfolds, an
    // unfolded one with rows folds, and one without rows is passed to the presenter to open.
    if (const auto found = std::find(m_collapsedSections.begin(), m_collapsedSections.end(), section);
        found != m_collapsedSections.end()) {
        m_collapsedSections.erase(found);
    } else if (!items.empty()) {
        m_collapsedSections.push_back(section);
    } else if (m_presenter) {
        m_presenter->didSelect(section);
    }
    reloadSections();
}

void MenuViewController::reloadSections() {
    // Before loadView there is no layout; the stored sections are kept and nothing is drawn.
    if (!m_listLayout) return;
    // The cells go once this turn's events are over: one of them may be the sender.
    while (m_listLayout->count() > 1) {
        QLayoutItem* item = m_listLayout->takeAt(0);
        if (QWidget* widget = item->widget()) {
            // Deletion is postponed, so the old cell must be hidden now or it would still be seen
            // among the new ones.
            widget->hide();
            widget->deleteLater();
        }
        // takeAt hands the layout item over to the caller; deleting it does not delete the widget
        // it refers to.
        delete item;
    }
    // Counts the cells placed so far, so each insertion lands after the previous cell and ahead of
    // the stretch.
    int position = 0;
    for (std::size_t s = 0; s < m_allSections.size(); ++s) {
        const auto& section = m_allSections[s];
        const bool expanded = !isCollapsed(section);
        auto* heading = headingCell(m_list, section, expanded);
        // The index is captured by value and stays in step with m_allSections, because the cells
        // are made anew whenever display replaces that list.
        connect(heading, &QAbstractButton::clicked, this, [this, s] { didSelectRow(s, 0); });
        m_listLayout->insertWidget(position++, heading);
        heading->show();
        if (!expanded) continue;
        const auto items = section.items();
        for (std::size_t r = 0; r < items.size(); ++r) {
            auto* cell = itemCell(m_list, items[r]);
            // Adds the heading back to the count: the first item, r = 0, reports row 1.
            connect(cell, &QAbstractButton::clicked, this, [this, s, r] { didSelectRow(s, r + 1); });
            m_listLayout->insertWidget(position++, cell);
            cell->show();
        }
    }
    // The cells are shown and measured now, not when the layout's queued show comes round: the
    // list takes its new height at once, and scrolls rather than squeezing its rows.
    m_listLayout->activate();
    if (m_scroll) {
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack; a posted event would have to be allocated and would arrive later.
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(m_scroll, &request);
    }
}

}  // namespace quorva
