/*
 * Builds a scrolling help page as one vertical stack of widgets. Loading the view creates the
 * scroll area, then buildContent() makes a fresh content widget and lets the page's setupContent()
 * fill it through the add methods. Those end in pinBelowLastSubview(), which appends the widget
 * and remembers it as the last one, for the closing space and for applyBoldToLastLabel(). A change
 * of traits throws the content away and builds it again, while the scroll area stays.
 */
#include "app/Feature/Menu/Presentation/BaseHelpViewController.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ZNTAttributedText.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/LocalizedStringLookup.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/DesignSystem/ScrollIndicatorStyle.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

// Decodes UTF-8, so positions in the result count UTF-16 units and not the bytes of the
// std::string.
QString text(const std::string& value) { return QString::fromStdString(value); }

// A flat link as tall as its wrapped title: QPushButton's own size is a bevelled button's, which
// set the links far apart and far below their heading.
class LinkButton final : public QPushButton {
public:
    using QPushButton::QPushButton;
    // The size questions go to the layout that addLinkButton() installs; before that, the button's
    // own answers serve.
    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QPushButton::sizeHint(); }
    QSize minimumSizeHint() const override { return layout() ? layout()->minimumSize() : QPushButton::minimumSizeHint(); }
    bool hasHeightForWidth() const override { return layout() && layout()->hasHeightForWidth(); }
    int heightForWidth(int width) const override {
        return layout() ? layout()->totalHeightForWidth(width) : QPushButton::heightForWidth(width);
    }
};

}  // namespace

std::string BaseHelpViewController::help(const std::string& key) {
    return LocalizedStringLookup::string("Help", key, std::nullopt);
}

void BaseHelpViewController::loadView() {
    auto* root = new QWidget;
    root->setAutoFillBackground(true);
    auto* rootLayout = new QVBoxLayout(root);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    m_scrollView = new QScrollArea(root);
    m_scrollView->setFrameShape(QFrame::NoFrame);
    // The content takes the viewport's width, so labels wrap instead of running out sideways,
    // where no scroll bar is offered.
    m_scrollView->setWidgetResizable(true);
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollView->setStyleSheet(transparentScrollAreaStyleSheet());
    rootLayout->addWidget(m_scrollView);
    // Must precede applyColors(), which works on view().
    setView(root);
    applyColors();
    buildContent();
}

// Runs at loading and again on each trait change, so setupContent() must be repeatable. Pointers a
// page kept from an earlier run refer to widgets that are being deleted and must be replaced
// there.
void BaseHelpViewController::buildContent() {
    m_contentView = new QWidget;
    m_layout = new QVBoxLayout(m_contentView);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_lastSubView = nullptr;
    setupContent();
    if (m_lastSubView) m_layout->addSpacing(32);
    // Takes up the spare height when the content is shorter than the viewport, which keeps the
    // elements at the top.
    m_layout->addStretch(1);
    m_scrollView->setWidget(m_contentView);
}

void BaseHelpViewController::applyColors() {
    QPalette palette = view()->palette();
    palette.setColor(QPalette::Window, ResourceLookup::color(R::color::background_Primary()).value_or(QColor(Qt::white)));
    view()->setPalette(palette);
}

void BaseHelpViewController::traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) {
    ViewController::traitCollectionDidChange(previous);
    // Before loading there is no scroll area to read from and nothing to recolour.
    if (!isViewLoaded()) return;
    applyColors();
    // The texts and pictures took the look's colours and images when added: the page is built
    // again in the new look, at the place the player had scrolled to.
    const int scrolled = m_scrollView->verticalScrollBar()->value();
    // takeWidget() hands ownership back, so the old content has to be deleted here.
    if (QWidget* old = m_scrollView->takeWidget()) old->deleteLater();
    buildContent();
    // The scroll bar clamps a value to its current range, so the new content is laid out before
    // the position is restored.
    m_layout->activate();
    m_scrollView->verticalScrollBar()->setValue(scrolled);
}

// The layout's own spacing is 0, so the gap above the view is exactly `top`.
void BaseHelpViewController::pinBelowLastSubview(QWidget* view, int top, int leading, int trailing) {
    m_layout->addSpacing(top);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(leading, 0, trailing, 0);
    row->addWidget(view);
    m_layout->addLayout(row);
    m_lastSubView = view;
}

QLabel* BaseHelpViewController::addText(const std::string& value, ZNTTextStyle style, int top, int leading, int trailing,
                                        const TextAttributes& paragraph) {
    auto* label = new ZNTLabel(m_contentView);
    label->setWordWrap(true);
    label->setAttributedText(styledText(text(value), style, Qt::AlignLeft, paragraph));
    // Kept so that applyBoldToLastLabel() can rebuild the text in its original style.
    label->setProperty("helpTextStyle", static_cast<int>(style));
    pinBelowLastSubview(label, top, leading, trailing);
    return label;
}

QLabel* BaseHelpViewController::addTitle(const std::string& value) {
    return addText(value, ZNTTextStyle::f_14_black_darkblue, 32, 16, 16);
}

QLabel* BaseHelpViewController::addSubtitle(const std::string& value) {
    return addText(value, ZNTTextStyle::m_16_semibold_darkblue, 24, 16, 16);
}

QLabel* BaseHelpViewController::addParagraph(const std::string& value) {
    return addText(value, ZNTTextStyle::m_12_medium_darkblue, 16, 16, 16);
}

QLabel* BaseHelpViewController::addBulletPoint(const std::string& value, int top, int leading, int trailing) {
    // Wrapped lines start 10 points in from the hyphen.
    TextAttributes hanging;
    hanging.headIndent = 10;
    return addText("-  " + value, ZNTTextStyle::m_12_medium_darkblue, top, leading, trailing, hanging);
}

QLabel* BaseHelpViewController::addImage(const ImageResource& image, int top, int leading, int trailing) {
    auto* view = new QLabel(m_contentView);
    view->setAlignment(Qt::AlignCenter);
    // Measured against a fixed 390 and not the actual viewport: the default margins of 16 leave
    // 358. A natural size of 100 by 50 is then drawn at 358 by 179.
    const int width = 390 - leading - trailing;
    // Drawn at the width it shows at: a drawing scaled up from its small natural size blurs.
    if (const auto natural = ResourceLookup::image(image); natural && natural->width() > 0) {
        const QSize size(width, width * natural->height() / natural->width());
        const QImage drawn = ResourceLookup::image(image, size).value_or(natural->scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        view->setPixmap(QPixmap::fromImage(drawn));
        view->setFixedHeight(drawn.height());
    }
    pinBelowLastSubview(view, top, leading, trailing);
    return view;
}

// The title sits in a child label because QPushButton doesn't wrap its own text. Connecting the
// click is left to the caller.
QPushButton* BaseHelpViewController::addLinkButton(const std::string& value, int top, int leading, int trailing) {
    auto* button = new LinkButton(m_contentView);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    auto* label = new ZNTLabel(button);
    label->setWordWrap(true);
    TextAttributes underline;
    underline.underlineStyle = 1;
    label->setAttributedText(styledText(text(value), ZNTTextStyle::m_12_medium_darkblue, Qt::AlignLeft, underline));
    // Lets clicks on the title reach the button underneath.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(button);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; text-align: left; }"));
    pinBelowLastSubview(button, top, leading, trailing);
    return button;
}

// Works only when the last element is a ZNTLabel; after a picture or a link button it does
// nothing. The search is case-sensitive: "care" in "Bet with care" is found at 9 and styled for 4
// characters.
void BaseHelpViewController::applyBoldToLastLabel(const std::string& words) {
    auto* label = dynamic_cast<ZNTLabel*>(m_lastSubView.data());
    if (!label || words.empty()) return;
    const auto styleValue = label->property("helpTextStyle");
    const QString plain = label->text().value_or(QString());
    const QString bold = text(words);
    const int at = plain.indexOf(bold);
    if (at < 0 || !styleValue.isValid()) return;
    // Starts again from the plain text, so a second call on the same label replaces the earlier
    // bold words.
    AttributedString styled = styledText(plain, static_cast<ZNTTextStyle>(styleValue.toInt()));
    const auto [font, color] = ResourceLookup::fontAndColor(ZNTTextStyle::m_12_semibold_darkblue);
    TextAttributes attributes;
    // A font or colour that can't be resolved is left out, and the words keep the base style's.
    if (font) attributes.font = *font;
    if (color) attributes.foregroundColor = *color;
    styled.addAttributes(attributes, at, static_cast<int>(bold.size()));
    label->setAttributedText(styled);
}

}  // namespace quorva
