/*
 * Builds the cookie settings screen from Qt widgets and relays between it and a presenter.
 * loadView creates the widgets without text; viewDidLoad fills in the texts and the link handler,
 * then attaches the presenter and tells it that the screen has loaded. State comes in through the
 * show methods, while clicks and link taps go out as calls on the presenter, so the screen itself
 * saves nothing. The presenter may be null: the screen is still laid out, but taps then do
 * nothing.
 */
#include "app/Feature/Privacy/Presentation/ManageCookiesViewController.h"

#include "app/Feature/Privacy/Presentation/PrivacyLinks.h"
#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/Buttons/SecondaryButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/DesignSystem/ZNTAttributedText.h"
#include "app/Utils/Helpers/ViewControllerHelpers.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/TextViews/LinkTextView.h"
#include "app/Utils/Views/SettingsSwitch.h"
#include "app/Utils/DesignSystem/ScrollIndicatorStyle.h"

#include "platform/ui/AccessibilityIdentifier.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

constexpr int kMargin = 16;
constexpr int kButtonHeight = 48;
constexpr const char* kPrefix = "vod.evidavozide.managecookies.";

QString text(const std::string& value) { return QString::fromStdString(value); }

QUrl qUrl(const platform::Url& url) { return QUrl(text(url.absoluteString())); }

// Puts the screen's prefix before the name, so "pushswitch" becomes
// "vod.evidavozide.managecookies.pushswitch".
void identify(QObject* object, const char* name) {
    platform::ui::setAccessibilityIdentifier(object, std::string(kPrefix) + name);
}

// The parent owns the label. Wrapping is on by default, so a label that has to stay on one line
// must turn it off afterwards.
ZNTLabel* label(QWidget* parent, ZNTTextStyle style) {
    auto* made = new ZNTLabel(parent);
    made->setTextStyle(style);
    made->setWordWrap(true);
    return made;
}

// A header with what sits at its trailing end (a switch or a note), the paragraph beneath.
QLayout* section(ZNTLabel* header, QWidget* trailing, ZNTLabel* paragraph) {
    // This layout has no parent yet: the caller must add it to another layout, which then owns it.
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    // Stretch 1 against 0 gives the header the spare width and leaves the trailing widget at its
    // own size.
    row->addWidget(header, 1);
    row->addWidget(trailing, 0, Qt::AlignVCenter);
    column->addLayout(row);
    // The services section passes no paragraph and gets the row alone.
    if (paragraph) column->addWidget(paragraph);
    return column;
}

// An identifier's value: selectable for quoting to support, lined up with its title.
void showIdentifier(LinkTextView& view, const std::string& identifier) {
    // An identifier carries no links, hence the nullopt. An empty one takes the same path, which
    // is how an old value is blanked.
    setAttributedText(view, styledText(text(identifier), ZNTTextStyle::m_14_medium_darkblue), std::nullopt);
    view.setSelectable(true);
    view.removeInsets();
}

}  // namespace

ManageCookiesViewController::ManageCookiesViewController(std::shared_ptr<ManageCookiesPresenterProtocol> presenter)
    : m_presenter(std::move(presenter)) {}

// The interface file's layout, built in code: everything scrolls in one column.
void ManageCookiesViewController::loadView() {
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("vod.evidavozide.managecookies"));
    QPalette palette = root->palette();
    // White stands in when the lookup yields no colour.
    palette.setColor(QPalette::Window, ResourceLookup::color(R::color::background_Primary()).value_or(QColor(Qt::white)));
    root->setPalette(palette);
    // A plain child widget does not paint its palette's window colour unless this is on.
    root->setAutoFillBackground(true);
    auto* rootLayout = new QVBoxLayout(root);
    rootLayout->setContentsMargins(0, 0, 0, 0);

    m_scrollView = new QScrollArea(root);
    m_scrollView->setObjectName(QStringLiteral("vod.evidavozide.managecookies.scrollview"));
    m_scrollView->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width, so the labels wrap rather than run past the edge,
    // where no horizontal bar would reach them.
    m_scrollView->setWidgetResizable(true);
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollView->setStyleSheet(transparentScrollAreaStyleSheet());
    rootLayout->addWidget(m_scrollView);
    auto* content = new QWidget;
    // The scroll area takes ownership of this widget, which in turn is the parent of the labels,
    // switches, text views and buttons made below.
    m_scrollView->setWidget(content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(20);

    m_introLabel = label(content, ZNTTextStyle::m_14_medium_darkblue);
    layout->addWidget(m_introLabel);

    // Fills the members through references, so the three consent sections share one layout and
    // differ here only in their identifier.
    const auto switchSection = [&](QPointer<ZNTLabel>& header, QPointer<ZNTLabel>& paragraph,
                                   QPointer<SettingsSwitch>& toggle, const char* name) {
        header = label(content, ZNTTextStyle::f_14_black_darkblue);
        paragraph = label(content, ZNTTextStyle::m_12_medium_darkblue);
        toggle = new SettingsSwitch(content);
        identify(toggle, name);
        layout->addLayout(section(header, toggle, paragraph));
    };
    switchSection(m_trackingHeaderLabel, m_trackingParagraphLabel, m_trackingSwitch, "trackingswitch");
    switchSection(m_optimizeAdsHeaderLabel, m_optimizeAdsParagraphLabel, m_optimizeAdsSwitch, "optimizeadsswitch");
    switchSection(m_pushHeaderLabel, m_pushParagraphLabel, m_pushSwitch, "pushswitch");

    m_servicesHeaderLabel = label(content, ZNTTextStyle::f_14_black_darkblue);
    m_servicesAlwaysActiveLabel = label(content, ZNTTextStyle::m_12_semibold_darkblue);
    // The header beside it takes the spare width, so a wrapping note could be squeezed onto
    // several lines.
    m_servicesAlwaysActiveLabel->setWordWrap(false);
    // The details paragraph goes straight into the outer column instead of through section(), so
    // it sits 20 below this row rather than 6.
    layout->addLayout(section(m_servicesHeaderLabel, m_servicesAlwaysActiveLabel, nullptr));
    m_detailsParagraphLabel = label(content, ZNTTextStyle::m_12_medium_darkblue);
    layout->addWidget(m_detailsParagraphLabel);

    m_linksTextView = new LinkTextView(content);
    identify(m_linksTextView, "links");
    layout->addWidget(m_linksTextView);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(12);
    m_validateButton = new PrimaryButton(content);
    identify(m_validateButton, "validate");
    m_rejectAllButton = new SecondaryButton(content);
    identify(m_rejectAllButton, "rejectall");
    m_acceptAllButton = new SecondaryButton(content);
    identify(m_acceptAllButton, "acceptall");
    // The element type is spelled out because the buttons are of two classes, from which no common
    // type could be deduced.
    for (StyledButton* button : std::initializer_list<StyledButton*>{m_validateButton, m_rejectAllButton, m_acceptAllButton}) {
        button->setFixedHeight(kButtonHeight);
        // Ignoring the width hint lets a button fill the column and keeps a long title from
        // widening it.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        buttons->addWidget(button);
    }
    m_rejectAllButton->setHasBorder(true);
    m_acceptAllButton->setHasBorder(true);
    layout->addLayout(buttons);
    // Passing this as the context object makes Qt drop the connections when the controller is
    // destroyed.
    connect(m_validateButton, &QAbstractButton::clicked, this, [this] { onClickValidateButton(); });
    connect(m_rejectAllButton, &QAbstractButton::clicked, this, [this] { onClickRejectAllButton(); });
    connect(m_acceptAllButton, &QAbstractButton::clicked, this, [this] { onClickAcceptAllButton(); });

    const auto identifier = [&](QPointer<ZNTLabel>& title, QPointer<LinkTextView>& value, const char* name) {
        title = label(content, ZNTTextStyle::m_12_semibold_darkblue);
        value = new LinkTextView(content);
        identify(value, name);
        auto* column = new QVBoxLayout;
        column->setSpacing(2);
        column->addWidget(title);
        column->addWidget(value);
        layout->addLayout(column);
    };
    identifier(m_consumerIdentifierTitleLabel, m_consumerIdentifierValueTextView, "consumeridentifier");
    identifier(m_batchIdentifierTitleLabel, m_batchIdentifierValueTextView, "batchidentifier");
    // Takes up the leftover height, so in a tall window the rows stay together at the top instead
    // of spreading out.
    layout->addStretch(1);
    setView(root);
}

void ManageCookiesViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    namespace texts = R::string::manageCookies;
    ViewControllerHelpers::setEmptyBackButtonTitle(*this);
    setTitle(texts::pageTitle());
    navigationItem().setTitle(texts::pageTitle());

    m_introLabel->setText(text(texts::intro()));
    m_trackingHeaderLabel->setText(text(texts::trackingHeader()));
    m_trackingParagraphLabel->setText(text(texts::trackingParagraph()));
    m_optimizeAdsHeaderLabel->setText(text(texts::optimizeAdsHeader()));
    m_optimizeAdsParagraphLabel->setText(text(texts::optimizeAdsParagraph()));
    m_pushHeaderLabel->setText(text(texts::pushHeader()));
    m_pushParagraphLabel->setText(text(texts::pushParagraph()));
    m_servicesHeaderLabel->setText(text(texts::servicesHeader()));
    m_servicesAlwaysActiveLabel->setText(text(texts::servicesAlwaysActive()));
    m_detailsParagraphLabel->setText(text(texts::detailsParagraph()));

    setAttributedText(*m_linksTextView, styledText(text(texts::linksText()), ZNTTextStyle::m_14_medium_darkblue),
                      TextLinks{{text(texts::firstLinkText()), qUrl(PrivacyLinks::privateLifeCharter())},
                                {text(texts::secondLinkText()), qUrl(PrivacyLinks::partners())}});
    m_linksTextView->setSelectable(false);
    m_linksTextView->removeInsets();
    // QUrl lower-cases the scheme and host, so an address can come back in another case than the
    // one set above. Whoever compares it must ignore case, as PrivacyLinks::isLink does.
    m_linksTextView->onTapLink = [this](const QUrl& url) {
        if (m_presenter) m_presenter->didTapLink(platform::Url(url.toString().toStdString()));
    };

    setTitleAndLayout(*m_validateButton, text(texts::validateButton()));
    setTitleAndLayout(*m_rejectAllButton, text(texts::rejectAllButton()));
    setTitleAndLayout(*m_acceptAllButton, text(texts::acceptAllButton()));

    m_consumerIdentifierTitleLabel->setText(text(texts::consumerIdentifier()));
    m_batchIdentifierTitleLabel->setText(text(texts::batchIdentifier()));
    // The blanks go in before the presenter is called; done afterwards, they would wipe any
    // identifiers it had already shown.
    showIdentifier(*m_consumerIdentifierValueTextView, {});
    showIdentifier(*m_batchIdentifierValueTextView, {});

    if (!m_presenter) return;
    // Attached first, so that the presenter has a view to write to while its own viewDidLoad runs.
    m_presenter->attachView(this);
    m_presenter->viewDidLoad();
}

void ManageCookiesViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    // viewDidDisappear detaches, so a screen that comes back must attach again. On the first
    // showing this repeats the attachment made in viewDidLoad.
    m_presenter->attachView(this);
    m_presenter->viewWillAppear();
}

void ManageCookiesViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (m_presenter) m_presenter->detachView();
}

// Needs the view loaded, since the switches are null until loadView has run. The three are set
// together, so a caller passes the whole state even when one position changes.
void ManageCookiesViewController::showSwitches(const ManageCookiesSwitches& switches, bool animated) {
    m_trackingSwitch->setOn(switches.isTrackingOn, animated);
    m_optimizeAdsSwitch->setOn(switches.isOptimizeAdsOn, animated);
    m_pushSwitch->setOn(switches.isPushOn, animated);
}

void ManageCookiesViewController::showConsumerIdentifier(const std::string& identifier) {
    showIdentifier(*m_consumerIdentifierValueTextView, identifier);
}

void ManageCookiesViewController::showBatchIdentifier(const std::string& identifier) {
    showIdentifier(*m_batchIdentifierValueTextView, identifier);
}

void ManageCookiesViewController::onClickValidateButton() {
    // The positions are read at the click, not tracked as the switches move. The three arguments
    // are plain bools, so a swapped order would still compile: tracking, ads, push.
    if (m_presenter) m_presenter->validate(m_trackingSwitch->isOn(), m_optimizeAdsSwitch->isOn(), m_pushSwitch->isOn());
}

void ManageCookiesViewController::onClickRejectAllButton() {
    // The switches are neither read nor moved here; they change when showSwitches is called.
    if (m_presenter) m_presenter->setAllConsents(false);
}

void ManageCookiesViewController::onClickAcceptAllButton() {
    if (m_presenter) m_presenter->setAllConsents(true);
}

}  // namespace quorva
