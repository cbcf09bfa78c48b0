/*
 * Builds a button out of two child labels, a picture and a title, while the button itself paints
 * nothing. The picture's resource is kept, not just its pixels, so applyLook can render it again
 * when a style change arrives. sizeHint and resizeEvent share the same 4-point overlap and have to
 * change together.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsGridActionButton.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Lists/HapticFeedback.h"
#include "app/Utils/Resources/R.h"

#include "designsystem/ZNTFontRegistry.h"

#include <QtCore/QEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace quorva {

TombraSportsGridActionButton::TombraSportsGridActionButton(QWidget* parent) : QAbstractButton(parent) { setupView(); }

void TombraSportsGridActionButton::setupView() {
    setCursor(Qt::PointingHandCursor);
    m_logo = new QLabel(this);
    m_logo->setFixedSize(kLogoSize, kLogoSize);
    m_logo->setAlignment(Qt::AlignCenter);
    // Both labels let the mouse through, so a press on the picture or title reaches the button.
    m_logo->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_subtitle = new QLabel(this);
    m_subtitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_subtitle->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont face = ZNTDesignSystem::ZNTFontRegistry::font(ZNTDesignSystem::ZNTFont::montserratMedium, 10).value_or(m_subtitle->font());
    // Set again in pixels because the fallback font may have another size or be measured in
    // points.
    face.setPixelSize(10);
    m_subtitle->setFont(face);
    // Inside a button Qt draws labels in the button-text role; this one is the window text.
    m_subtitle->setForegroundRole(QPalette::WindowText);
    applyLook();
}

void TombraSportsGridActionButton::setLogo(const ImageResource& image) {
    m_logoResource = image;
    applyLook();
}

void TombraSportsGridActionButton::applyLook() {
    QPalette palette = m_subtitle->palette();
    palette.setColor(QPalette::WindowText, TombraSportsGridColors::color(R::color::content_Reverse1()));
    m_subtitle->setPalette(palette);
    // Runs once from the constructor, before a logo is set; the title's colour is already applied
    // by then.
    if (!m_logoResource) return;
    const auto image = ResourceLookup::image(*m_logoResource, QSize(kLogoSize, kLogoSize));
    m_logo->setPixmap(image ? QPixmap::fromImage(image->scaled(kLogoSize, kLogoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation))
                            : QPixmap());
}

void TombraSportsGridActionButton::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::StyleChange) applyLook();
}

void TombraSportsGridActionButton::setSubtitle(const QString& text) {
    m_subtitle->setText(text);
    // The button's own text is not drawn, but Qt's accessibility uses it as the button's name.
    setText(text);
    updateGeometry();
}

QSize TombraSportsGridActionButton::sizeHint() const {
    // The title's top lies 4 points above the picture's bottom.
    const QSize title = m_subtitle->sizeHint();
    // A title 60 wide and 13 high gives 60 by 44 - 4 + 13 = 53.
    return {std::max(kLogoSize, title.width()), kLogoSize - 4 + title.height()};
}

void TombraSportsGridActionButton::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    m_logo->move((width() - kLogoSize) / 2, 0);
    const int top = kLogoSize - 4;
    m_subtitle->setGeometry(0, top, width(), std::max(0, height() - top));
}

// QAbstractButton leaves this pure virtual, so it must exist; the child labels do the drawing.
void TombraSportsGridActionButton::paintEvent(QPaintEvent*) {}

void TombraSportsGridActionButton::mousePressEvent(QMouseEvent* event) {
    // Felt on the press, before the release that makes a click.
    HapticFeedback::notifySuccess();
    QAbstractButton::mousePressEvent(event);
}

}  // namespace quorva
