/*
 * Shows a placeholder by laying a second, inert text edit under the input's viewport and giving
 * both documents the same layout. Alignment, inset and padding are kept in members, and
 * applyLayout() writes them to either document. Each change of the input's text first repairs its
 * layout, then shows or hides the placeholder. Size, font and style changes arrive through the
 * event handlers, which pass them on to the second view. The setters rely on setUpPlaceholder()
 * having run, which the constructor sees to.
 */
#include "app/Utils/TextViews/PlaceholderTextView.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextFrame>
#include <QtGui/QTextFrameFormat>

namespace quorva {
namespace {

// Text without a colour or font of its own takes the view's: restyling the view restyles all
// of it, typed or to come.
void setForeground(QTextEdit& view, const QColor& color) {
    // Works on a copy of the whole palette, so only the text colour changes and the Base colour
    // from applyBackground() is kept.
    QPalette palette = view.palette();
    palette.setColor(QPalette::Text, color);
    view.setPalette(palette);
}

// The two parts are independent: a look without a colour or without a font leaves that part of the
// view as it was.
void restyle(QTextEdit& view, const std::pair<std::optional<QFont>, std::optional<QColor>>& look) {
    if (look.second) {
        setForeground(view, *look.second);
    }
    if (look.first) {
        view.setFont(*look.first);
    }
}

}  // namespace

PlaceholderTextView::PlaceholderTextView(QWidget* parent) : QTextEdit(parent) {
    // Pasted text arrives plain, with no font or colour of its own that would escape restyle().
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setUpPlaceholder();
}

void PlaceholderTextView::setUpPlaceholder() {
    // A child of the input itself, not of its viewport, so that it can be stacked below the
    // viewport. The input owns and deletes it.
    m_placeholderSubView = new QTextEdit(this);
    auto& view = *m_placeholderSubView;
    view.setGeometry(rect());
    view.setFrameShape(QFrame::NoFrame);
    view.setReadOnly(true);
    // With the mouse and focus settings below, this keeps the view out of all interaction: clicks
    // and focus go to the input.
    view.setTextInteractionFlags(Qt::NoTextInteraction);
    view.setAttribute(Qt::WA_TransparentForMouseEvents);
    view.setFocusPolicy(Qt::NoFocus);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Neither the viewport nor the view may paint a background, or they would cover the one the
    // input paints.
    view.viewport()->setAutoFillBackground(false);
    view.setAutoFillBackground(false);
    view.setFont(font());
    setForeground(view, QColor(170, 170, 170));  // the toolkit's light grey
    // Both views go through the same function with the same values, which is what lines the
    // placeholder up with typed text.
    applyLayout(view, m_textAlignment, m_textContainerInset, m_lineFragmentPadding);
    applyLayout(*this, m_textAlignment, m_textContainerInset, m_lineFragmentPadding);
    if (m_placeholder) {
        view.setPlainText(*m_placeholder);
    }
    // Behind the input's text: the input paints its background, its viewport stays clear.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(false);
    applyBackground();
    view.lower();
    updatePlaceholderVisibility();
    // Typing and text set from code both end here. Text set from code (or cleared) replaces the
    // document and with it the insets of its root frame: they are put back, so that the text
    // still starts where the placeholder does.
    connect(this, &QTextEdit::textChanged, this, [this] {
        keepLayout();
        updatePlaceholderVisibility();
    });
}

void PlaceholderTextView::applyBackground() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, ResourceLookup::color(R::color::background_Primary()).value_or(QColor(Qt::white)));
    setPalette(palette);
}

// Padding widens the left and right margins only. The default inset of 8 above and below with
// padding 5 gives margins of 8 at top and bottom and 5 at the sides.
void PlaceholderTextView::applyLayout(QTextEdit& view, Qt::Alignment alignment, const QMargins& inset, double padding) {
    QTextOption option = view.document()->defaultTextOption();
    option.setAlignment(alignment);
    view.document()->setDefaultTextOption(option);
    // Must come before the frame margins are set, because it overwrites the root frame's margins
    // with its own value.
    view.document()->setDocumentMargin(0);
    QTextFrameFormat frame = view.document()->rootFrame()->frameFormat();
    frame.setTopMargin(inset.top());
    frame.setBottomMargin(inset.bottom());
    frame.setLeftMargin(inset.left() + padding);
    frame.setRightMargin(inset.right() + padding);
    view.document()->rootFrame()->setFrameFormat(frame);
    // Text already there takes the alignment too.
    QTextCursor all(view.document());
    all.select(QTextCursor::Document);
    // Carries nothing but the alignment, so merging it leaves the other properties of each
    // paragraph alone.
    QTextBlockFormat block;
    block.setAlignment(alignment);
    all.mergeBlockFormat(block);
}

void PlaceholderTextView::keepLayout() {
    // Putting the layout back changes the document, which comes back here.
    if (m_keepingLayout) return;
    const QTextFrameFormat frame = document()->rootFrame()->frameFormat();
    const QMargins inset = m_textContainerInset;
    const double padding = m_lineFragmentPadding;
    // Compares with the same sums applyLayout() writes, so exact equality of doubles works here.
    // If all match, the document is left untouched, which is the usual case while typing.
    // Alignment is checked on the first paragraph only.
    const bool kept = frame.topMargin() == inset.top() && frame.bottomMargin() == inset.bottom() &&
                      frame.leftMargin() == inset.left() + padding && frame.rightMargin() == inset.right() + padding &&
                      document()->firstBlock().blockFormat().alignment() == m_textAlignment;
    if (!kept) {
        m_keepingLayout = true;
        applyLayout(*this, m_textAlignment, m_textContainerInset, m_lineFragmentPadding);
        m_keepingLayout = false;
    }
}

std::optional<std::string> PlaceholderTextView::style() const {
    if (!m_textStyle) return std::nullopt;
    return std::string(ZNTTextStyles::rawValue(*m_textStyle));
}

void PlaceholderTextView::setStyle(const std::optional<std::string>& name) {
    // No name and an unknown name both store no style, so later style changes no longer restyle
    // the text.
    m_textStyle = name ? ZNTTextStyles::fromRawValue(*name) : std::nullopt;
    if (m_textStyle) {
        // A font set here also reaches the placeholder through changeEvent(); the colour does not.
        // Call setPlaceholderStyle() afterwards if the placeholder needs another font.
        restyle(*this, ResourceLookup::fontAndColor(*m_textStyle));
    }
}

void PlaceholderTextView::setPlaceholder(const std::optional<QString>& placeholder) {
    m_placeholder = placeholder;
    updatePlaceholderLabel();
}

std::optional<std::string> PlaceholderTextView::placeholderStyle() const {
    if (!m_placeholderTextStyle) return std::nullopt;
    return std::string(ZNTTextStyles::rawValue(*m_placeholderTextStyle));
}

void PlaceholderTextView::setPlaceholderStyle(const std::optional<std::string>& name) {
    m_placeholderTextStyle = name ? ZNTTextStyles::fromRawValue(*name) : std::nullopt;
    if (m_placeholderTextStyle && m_placeholderSubView) {
        restyle(*m_placeholderSubView, ResourceLookup::fontAndColor(*m_placeholderTextStyle));
    }
}

// Lays out both documents again from all three stored values. The inset and padding setters store
// theirs first and then call this with the alignment unchanged.
void PlaceholderTextView::setTextAlignment(Qt::Alignment alignment) {
    m_textAlignment = alignment;
    applyLayout(*this, m_textAlignment, m_textContainerInset, m_lineFragmentPadding);
    if (m_placeholderSubView) {
        applyLayout(*m_placeholderSubView, m_textAlignment, m_textContainerInset, m_lineFragmentPadding);
    }
}

void PlaceholderTextView::setTextContainerInset(const QMargins& inset) {
    m_textContainerInset = inset;
    setTextAlignment(m_textAlignment);
}

void PlaceholderTextView::setLineFragmentPadding(double padding) {
    m_lineFragmentPadding = padding;
    setTextAlignment(m_textAlignment);
    resizePlaceholder();
}

// The colour is not stored: if a style with a colour is set, the next style change puts that
// colour back.
void PlaceholderTextView::setTextColor(const QColor& color) {
    setForeground(*this, color);
}

void PlaceholderTextView::updatePlaceholderLabel() {
    if (m_placeholder && m_placeholderSubView) {
        m_placeholderSubView->setPlainText(*m_placeholder);
        // Replacing the text loses the margins, and keepLayout() watches only the input's
        // document, so the placeholder's layout is put back here.
        applyLayout(*m_placeholderSubView, m_textAlignment, m_textContainerInset, m_lineFragmentPadding);
    }
    resizePlaceholder();
}

void PlaceholderTextView::updatePlaceholderVisibility() {
    if (!m_placeholderSubView) {
        return;
    }
    // Spaces and line breaks count as text: a single one hides the placeholder.
    if (!toPlainText().isEmpty()) {
        m_placeholderSubView->hide();
        return;
    }
    m_placeholderSubView->lower();
    m_placeholderSubView->show();
}

bool PlaceholderTextView::isPlaceholderShown() const {
    // isHidden() reports the view's own state, so the answer also holds while the input is not on
    // screen yet; isVisible() would be false then.
    return m_placeholderSubView && !m_placeholderSubView->isHidden();
}

// No layout manages the placeholder view, so its size has to follow the input's by hand.
void PlaceholderTextView::resizePlaceholder() {
    if (m_placeholderSubView) {
        m_placeholderSubView->resize(size());
    }
}

void PlaceholderTextView::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    resizePlaceholder();
}

void PlaceholderTextView::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    // A font set on the input reaches the placeholder, until a placeholder style sets its own.
    if (event->type() == QEvent::FontChange && m_placeholderSubView) {
        m_placeholderSubView->setFont(font());
    }
    // Style colours are named colours: an appearance change takes them again.
    if (event->type() == QEvent::StyleChange) {
        applyBackground();
        if (m_textStyle) {
            restyle(*this, ResourceLookup::fontAndColor(*m_textStyle));
        }
        // Comes after the input's own restyle, whose font change is copied to the placeholder;
        // this way the placeholder's style has the last word.
        if (m_placeholderTextStyle && m_placeholderSubView) {
            restyle(*m_placeholderSubView, ResourceLookup::fontAndColor(*m_placeholderTextStyle));
        }
    }
}

void PlaceholderTextView::focusInEvent(QFocusEvent* event) {
    updatePlaceholderVisibility();
    QTextEdit::focusInEvent(event);
}

}  // namespace quorva
