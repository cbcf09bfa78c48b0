/*
 * Draws a button from per-state maps of titles, colours and images, and adds a two-state style on
 * top of it. The setters store a value and ask for a repaint; painting then looks up the entry of
 * the current state and falls back to the normal one. The styled class sends titles through an
 * upper-casing override and renews its background when the widget's style or palette changes. Its
 * look is complete only after applyStyle() has run on a concrete subclass.
 */
#include "app/Utils/Buttons/BasePrimarySecondaryButton.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

namespace quorva {

StyledButton::StyledButton(QWidget* parent) : QAbstractButton(parent) {}

void StyledButton::setTitle(const std::optional<QString>& title, ControlState state) {
    if (title) {
        m_titles[state] = *title;
    } else {
        // Erasing the entry lets painting fall back to the normal title. An empty string is
        // different: it stays as an entry and draws no text in that state.
        m_titles.erase(state);
    }
    if (state == ControlState::normal) {
        // Keeps the toolkit's own text() in step, which accessibility reads; painting uses
        // m_titles instead.
        QAbstractButton::setText(title.value_or(QString()));
    }
    // The size hint measures the normal title, so the layout has to ask for it again.
    updateGeometry();
    update();
}

std::optional<QString> StyledButton::title(ControlState state) const {
    const auto found = m_titles.find(state);
    return found == m_titles.end() ? std::nullopt : std::optional<QString>(found->second);
}

void StyledButton::setTitleColor(const std::optional<QColor>& color, ControlState state) {
    if (color) {
        m_titleColors[state] = *color;
    } else {
        m_titleColors.erase(state);
    }
    update();
}

std::optional<QColor> StyledButton::titleColor(ControlState state) const {
    const auto found = m_titleColors.find(state);
    return found == m_titleColors.end() ? std::nullopt : std::optional<QColor>(found->second);
}

void StyledButton::setImage(const std::optional<QImage>& image, ControlState state) {
    if (image) {
        m_images[state] = *image;
    } else {
        m_images.erase(state);
    }
    update();
}

std::optional<QImage> StyledButton::image(ControlState state) const {
    const auto found = m_images.find(state);
    return found == m_images.end() ? std::nullopt : std::optional<QImage>(found->second);
}

void StyledButton::setBorder(double width, const std::optional<QColor>& color) {
    m_borderWidth = width;
    m_borderColor = color;
    update();
}

void StyledButton::setSelected(bool selected) {
    m_selected = selected;
    update();
}

ControlState StyledButton::currentState() const {
    // The order settles overlaps: a selected button that is disabled counts as disabled, and a
    // selected one held down as highlighted.
    if (!isEnabled()) return ControlState::disabled;
    if (isDown()) return ControlState::highlighted;
    if (m_selected) return ControlState::selected;
    return ControlState::normal;
}

QSize StyledButton::sizeHint() const {
    const QFontMetrics metrics(m_titleFont);
    const QString text = title().value_or(QString());
    // A title 100 wide with zero insets and a 24-wide icon gives 100 + 32 + 24 = 156. The gap of 8
    // that painting leaves between icon and title comes out of the 32.
    int width = metrics.horizontalAdvance(text) + contentEdgeInsets.left() + contentEdgeInsets.right() + 32;
    if (const auto icon = image(ControlState::normal)) {
        width += icon->width();
    }
    // The height is at least 48: a font height of 20 with insets of 10 above and below makes 40
    // and is raised to 48.
    return {width, std::max(48, metrics.height() + contentEdgeInsets.top() + contentEdgeInsets.bottom())};
}

void StyledButton::setUserInteractionEnabled(bool enabled) {
    m_userInteractionEnabled = enabled;
    // Lets the mouse through to the widget beneath. Keys are not covered by this attribute, so
    // event() has to stop them.
    setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

bool StyledButton::event(QEvent* event) {
    if (!m_userInteractionEnabled) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                // An ignored event travels on to the parent widget, and returning here keeps the
                // base class from treating it as a press.
                event->ignore();
                return true;
            default: break;
        }
    }
    return QAbstractButton::event(event);
}

void StyledButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ControlState state = currentState();
    if (m_backgroundColor) {
        painter.fillRect(rect(), *m_backgroundColor);
    }
    // The state's own image comes first, then the normal one, then a null image that is not drawn.
    // It is stretched over the whole button, and the plain colour below shows through where it is
    // transparent.
    if (auto background = backgroundImage(*this, state).value_or(backgroundImage(*this, ControlState::normal).value_or(QImage()));
        !background.isNull()) {
        painter.drawImage(rect(), background);
    }
    if (m_borderWidth > 0 && m_borderColor) {
        QPen pen(*m_borderColor, m_borderWidth);
        painter.setPen(pen);
        // A pen is centred on its line, so the rectangle moves in by half the width to keep the
        // stroke inside the button: a border of 2 is inset by 1.
        const double half = m_borderWidth / 2;
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
    const QRect content = rect().marginsRemoved(contentEdgeInsets);
    const QString text = title(state).value_or(title().value_or(QString()));
    const QColor color = titleColor(state).value_or(titleColor(ControlState::normal).value_or(QColor(Qt::black)));
    std::optional<QImage> icon = image(state);
    if (!icon) icon = image(ControlState::normal);
    painter.setFont(m_titleFont);
    const QFontMetrics metrics(m_titleFont);
    const int textWidth = std::min(content.width(), metrics.horizontalAdvance(text));
    const int iconWidth = icon ? icon->width() : 0;
    const int spacing = icon && !text.isEmpty() ? 8 : 0;
    // Centres icon, gap and title as one group. In a content 240 wide starting at 0, a title of
    // 100 and an icon of 16 give (240 - 100 - 16 - 8) / 2 = 58: the icon starts at 58 and the
    // title at 82, or with a trailing image the title at 58 and the icon at 166.
    int x = content.left() + (content.width() - textWidth - iconWidth - spacing) / 2;
    const auto drawIcon = [&](int at) {
        // Insets of -16 left and 16 right give (-16 - 16) / 2 = -16, so the icon moves 16 to the
        // left. The title stays where it is, as x does not include the shift.
        const int shift = (imageEdgeInsets.left() - imageEdgeInsets.right()) / 2;
        painter.setOpacity(adjustsImageWhenHighlighted && state == ControlState::highlighted ? 0.5 : 1.0);
        painter.drawImage(QPoint(at + shift, content.top() + (content.height() - icon->height()) / 2), *icon);
        // Back to full opacity, or a title drawn after a pressed icon would be faded too.
        painter.setOpacity(1.0);
    };
    if (icon && !imageTrailsTitle) {
        drawIcon(x);
        x += iconWidth + spacing;
    }
    painter.setPen(color);
    if (icon && imageTrailsTitle) {
        painter.drawText(QRect(x, content.top(), textWidth, content.height()), Qt::AlignVCenter | Qt::AlignLeft, text);
        drawIcon(x + textWidth + spacing);
        return;
    }
    // The title gets all the room up to the content's right edge, so a long one can wrap.
    // QRect::right() is left + width - 1, hence the + 1: from x = 82 in a content 0 to 239, the
    // width is 158.
    painter.drawText(QRect(x, content.top(), content.right() - x + 1, content.height()),
                     Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, text);
}

BasePrimarySecondaryButton::BasePrimarySecondaryButton(QWidget* parent) : StyledButton(parent) {}

// Must not be called from this class's constructor: textStyle() and applyBackground() are pure
// virtual until the subclass takes over.
void BasePrimarySecondaryButton::applyStyle() {
    setBackgroundColor(std::nullopt);
    const auto [font, color] = ResourceLookup::fontAndColor(textStyle());
    setTitleColor(color, ControlState::normal);
    // Without a font for the style, the button keeps the one it had.
    if (font) {
        setTitleFont(*font);
    }
    // Passes the current title through the capitals rule.
    setTitle(title(ControlState::normal), ControlState::normal);
    imageEdgeInsets = QMargins(-16, 0, 16, 0);
    applyBackground();
}

void BasePrimarySecondaryButton::setTitle(const std::optional<QString>& title, ControlState state) {
    // Capitals are made on the way in, so title() returns them and the size hint measures them.
    // Passing a stored title through again changes nothing.
    StyledButton::setTitle(title ? std::optional<QString>(title->toUpper()) : std::nullopt, state);
}

void BasePrimarySecondaryButton::changeEvent(QEvent* event) {
    StyledButton::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) {
        // An implementation of applyBackground() must not change the widget's palette or style on
        // every call, since that would send the event back here.
        applyBackground();
    }
}

}  // namespace quorva
