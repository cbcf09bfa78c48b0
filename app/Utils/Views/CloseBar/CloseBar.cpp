/*
 * Draws a sloped gradient band that acts as one button along the bottom of a host view. Painting,
 * the widget mask and hit testing all build on bandPath, so what is seen and what can be clicked
 * follow the same slope. Once installed, the bar follows its parent's resizes through an event
 * filter, and each change of its own size moves the icon and rebuilds the mask. Colours and the
 * label font are cached by applyColors and fetched again when the palette or style changes.
 */
#include "app/Utils/Views/CloseBar/CloseBar.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/KeyRoles.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QRegion>
#include <QtWidgets/QLabel>

namespace quorva {

CloseBar::CloseBar(QWidget* parent) : QAbstractButton(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    m_gradient.startPoint = {0, 0.5};
    m_gradient.endPoint = {1, 0.5};

    m_closeIcon = new QLabel(this);
    m_closeIcon->setFixedSize(22, 22);
    // Presses on the icon must reach the bar, which is the button; the label would otherwise be
    // the widget under the mouse.
    m_closeIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (auto image = ResourceLookup::image(R::image::deruvCloseBarIcon(), QSize(22, 22))) {
        m_closeIcon->setPixmap(QPixmap::fromImage(*image));
    }
    setText(QString::fromStdString(R::string::common::close()));
    setAccessibleName(text());
    platform::ui::setAccessibilityIdentifier(this, kAccessibilityIdentifier);
    applyColors();
}

QSize CloseBar::sizeHint() const { return {390, kInstalledHeight}; }

void CloseBar::install(QWidget* view) {
    // Changing the parent hides a widget, hence the show() below; raise() then puts the bar above
    // the siblings already in the view.
    setParent(view);
    view->installEventFilter(this);
    setGeometry(0, view->height() - kInstalledHeight, view->width(), kInstalledHeight);
    show();
    raise();
    // Escape closes the screen as the bar does.
    platform::ui::KeyRoles::of(*view).setEscapeButton(this);
}

bool CloseBar::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed and still goes on to the view. A view resized to 390 by 800 puts
    // the bar at y 750.
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(0, parentWidget()->height() - kInstalledHeight, parentWidget()->width(), kInstalledHeight);
    }
    return QAbstractButton::eventFilter(watched, event);
}

// At 390 by 50 the corners are (390, 0), (390, 50), (0, 50) and (0, 25).
QPainterPath CloseBar::bandPath() const {
    const double w = width();
    const double h = height();
    QPainterPath path;
    path.moveTo(w, 0);
    path.lineTo(w, h);
    path.lineTo(0, h);
    path.lineTo(0, kSlope);
    path.closeSubpath();
    return path;
}

QPainterPath CloseBar::borderPath() const {
    const double w = width();
    QPainterPath path;
    path.moveTo(w, -1);
    path.lineTo(w, 0);
    path.lineTo(0, kSlope);
    path.lineTo(0, kSlope - 1);
    path.closeSubpath();
    return path;
}

void CloseBar::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    // Half of the icon's 22 points is taken from the label's centre line, so icon and word stay
    // level whatever the font's height.
    m_closeIcon->move(width() - 16 - 22, labelRect().center().y() - 11);
    updateMask();
}

void CloseBar::updateMask() {
    // Outside the band (and its line) the bar is neither drawn nor hit: touches reach the
    // widget beneath, as they pass a transparent region on a phone.
    setMask(QRegion((bandPath() + borderPath()).toFillPolygon().toPolygon()));
}

bool CloseBar::hitButton(const QPoint& position) const {
    // Tests the pixel's centre rather than its corner: at the left edge of a 390 wide bar, y 25
    // counts as inside and y 24 as outside.
    return bandPath().contains(QPointF(position) + QPointF(0.5, 0.5));
}

void CloseBar::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) applyColors();
}

void CloseBar::applyColors() {
    m_gradient.applyBackgroundGradient1();
    m_borderColor = ResourceLookup::color(R::color::background_Reverse()).value_or(Qt::white);
    const auto [font, color] = ResourceLookup::fontAndColor(ZNTTextStyle::m_14_bold_white);
    m_labelFont = font.value_or(this->font());
    m_labelColor = color.value_or(Qt::white);
    update();
}

void CloseBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The line lies just above the band, so it is filled before the clip is set; the clip would
    // cut it away.
    painter.fillPath(borderPath(), m_borderColor);
    painter.setClipPath(bandPath());
    m_gradient.paint(painter, rect());
    painter.setFont(m_labelFont);
    painter.setPen(m_labelColor);
    painter.drawText(labelRect(), Qt::AlignLeft | Qt::AlignTop, text());
}

QRect CloseBar::labelRect() const {
    // Icon 16 points inside the right edge, the word 12 points before it, 18 points from the top.
    const QFontMetrics metrics(m_labelFont);
    // Measured with the same font paintEvent draws with. A word 40 wide on a 390 wide bar starts
    // at 390 - 16 - 22 - 12 - 40 = 300.
    const int labelWidth = metrics.horizontalAdvance(text());
    return {width() - 16 - 22 - 12 - labelWidth, 18, labelWidth, metrics.height()};
}

}  // namespace quorva
