/*
 * Builds the consent pop-in's card and passes its taps to a presenter. loadView lays out two text
 * views and two buttons, and viewDidLoad gives them their texts, links and tap handlers. The
 * presenter is attached when the card is about to appear and detached once it has gone. The links
 * in both text views share one handler, and the presenter tells them apart by address. Without a
 * presenter the accept button still closes the pop-in, while the other taps do nothing.
 */
#include "app/Feature/Privacy/Presentation/PrivacyPopinViewController.h"

#include "app/Feature/Privacy/Presentation/PrivacyLinks.h"
#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/DesignSystem/ZNTAttributedText.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/TextViews/LinkTextView.h"

#include "platform/ui/AccessibilityIdentifier.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

constexpr int kMargin = 20;
constexpr int kButtonHeight = 48;

QString text(const std::string& value) { return QString::fromStdString(value); }

QUrl qUrl(const platform::Url& url) { return QUrl(text(url.absoluteString())); }

}  // namespace

PrivacyPopinViewController::PrivacyPopinViewController(std::shared_ptr<PrivacyPopinPresenterProtocol> presenter)
    : m_presenter(std::move(presenter)) {}

// The interface file's layout, built in code: the continue link on top, the texts, then the
// two buttons.
void PrivacyPopinViewController::loadView() {
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("vod.evidavozide.privacypopin"));
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(12);

    m_continueTextView = new LinkTextView(root);
    platform::ui::setAccessibilityIdentifier(m_continueTextView, "vod.evidavozide.privacypopin.continue");
    m_mainTextView = new LinkTextView(root);
    platform::ui::setAccessibilityIdentifier(m_mainTextView, "vod.evidavozide.privacypopin.text");
    layout->addWidget(m_continueTextView);
    layout->addWidget(m_mainTextView);
    layout->addSpacing(4);

    m_acceptAllButton = new PrimaryButton(root);
    platform::ui::setAccessibilityIdentifier(m_acceptAllButton, "vod.evidavozide.privacypopin.acceptall");
    m_configureButton = new PrimaryButton(root);
    platform::ui::setAccessibilityIdentifier(m_configureButton, "vod.evidavozide.privacypopin.configure");
    // data() turns the QPointers into plain pointers, so the list deduces PrimaryButton* as its
    // element type.
    for (PrimaryButton* button : {m_acceptAllButton.data(), m_configureButton.data()}) {
        button->setFixedHeight(kButtonHeight);
        // As wide as the card, whatever the title.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        layout->addWidget(button);
    }
    // The context object ties these connections to the controller's life.
    connect(m_acceptAllButton, &QAbstractButton::clicked, this, [this] { onTouchUpInsideAcceptAll(); });
    connect(m_configureButton, &QAbstractButton::clicked, this, [this] { onTouchUpInsideConfigure(); });
    setView(root);
}

void PrivacyPopinViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    namespace texts = R::string::privacyPopin;

    // The same string serves as the text and as the link's words, so the whole line is the link.
    setAttributedText(*m_continueTextView, styledText(text(texts::rejectAll()), ZNTTextStyle::m_12_medium_darkblue),
                      TextLinks{{text(texts::rejectAll()), qUrl(PrivacyLinks::rejectAll())}});
    m_continueTextView->setSelectable(false);
    m_continueTextView->onTapLink = [this](const QUrl& url) { didTapLink(url); };

    // One text view holds the header and four paragraphs. Each piece but the last ends in a
    // newline, so no blank line trails the text.
    AttributedString main = styledText(text(texts::header()) + "\n", ZNTTextStyle::f_14_black_darkblue);
    main.append(styledText(text(texts::paragraph1()) + "\n", ZNTTextStyle::m_12_medium_darkblue));
    main.append(styledText(text(texts::paragraph2()) + "\n", ZNTTextStyle::m_12_semibold_darkblue));
    main.append(styledText(text(texts::paragraph3()) + "\n", ZNTTextStyle::m_12_medium_darkblue));
    main.append(styledText(text(texts::paragraph4()), ZNTTextStyle::m_12_medium_darkblue));
    // The link words are resources of their own, separate from the paragraphs that they belong to;
    // a change to one wording has to be carried over to the other.
    setAttributedText(*m_mainTextView, main,
                      TextLinks{{text(texts::paragraph1Link()), qUrl(PrivacyLinks::partners())},
                                {text(texts::paragraph4Link()), qUrl(PrivacyLinks::privateLifeCharter())}});
    m_mainTextView->setSelectable(false);
    m_mainTextView->onTapLink = [this](const QUrl& url) { didTapLink(url); };

    setTitleAndLayout(*m_acceptAllButton, text(texts::acceptAll()));
    setTitleAndLayout(*m_configureButton, text(texts::configure()));
}

void PrivacyPopinViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    // Attached before the call below, so the presenter already has its view when told of the
    // appearance. It is done at each appearance because viewDidDisappear detaches.
    m_presenter->attachView(this);
    m_presenter->viewWillAppear();
}

void PrivacyPopinViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (m_presenter) m_presenter->detachView();
}

void PrivacyPopinViewController::onTouchUpInsideAcceptAll() {
    // Accepting can dismiss the stack that holds this controller. The extra reference keeps it
    // alive until parentViewController() below has been read.
    const auto keepAlive = shared_from_this();
    if (m_presenter) m_presenter->acceptAll();
    // Closes the pop-in even without presenter; once its coordinator closed it, this does nothing.
    if (auto* container = parentViewController()) container->dismiss(true);
}

void PrivacyPopinViewController::onTouchUpInsideConfigure() {
    // Does not close anything: the cookie settings are pushed over the card, so the player can
    // come back to it.
    if (m_presenter) m_presenter->configure();
}

void PrivacyPopinViewController::didTapLink(const QUrl& url) {
    // QUrl lower-cases the host, so the link set as "rejectAll" arrives as "rejectall"; the
    // presenter's isLink comparison allows for that. Closing after a rejection is left to the
    // presenter and its coordinator, unlike the accept button, which also dismisses its container
    // here.
    if (m_presenter) m_presenter->didTapLink(platform::Url(url.toString().toStdString()));
}

}  // namespace quorva
