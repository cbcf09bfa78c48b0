/*
 * Loads a sport's pictogram once and draws it scaled into a fixed square. loadImage stores the
 * image, its name and the appearance it was loaded for; changeEvent compares that appearance with
 * the current one to decide whether to load again.
 */
#include "app/Utils/Views/SportIcon.h"

#include "designsystem/ZNTImages.h"
#include "designsystem/core/ZNTAppearance.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>

namespace quorva {

SportIcon::SportIcon(long long sportId, QWidget* parent) : QWidget(parent), m_sportId(sportId) {
    setFixedSize(16, 16);
    loadImage();
}

void SportIcon::changeEvent(QEvent* event) {
    // The base handler already schedules a repaint on a style change, so loadImage does not call
    // update().
    QWidget::changeEvent(event);
    // The pictogram has a variant per appearance; other style changes keep the one drawn.
    if (event->type() == QEvent::StyleChange && m_dark != ZNTDesignSystem::isDarkAppearance()) loadImage();
}

void SportIcon::loadImage() {
    m_dark = ZNTDesignSystem::isDarkAppearance();
    const std::string own = ZNTDesignSystem::ZNTImages::sportIconName(m_sportId);
    // Asked for at 64 x 64 although the widget is 16 x 16, which leaves detail for screens with a
    // higher pixel density.
    if (const auto image = ZNTDesignSystem::ZNTImages::image(own, QSize(64, 64))) {
        m_imageName = QString::fromStdString(own);
        m_image = *image;
    } else {
        m_imageName = "Sport/ico_allfilter_128";
        // If this image is missing too, a null image is stored and nothing is painted, while
        // imageName() still gives the fallback's name.
        m_image = ZNTDesignSystem::ZNTImages::allSportsIcon(QSize(64, 64)).value_or(QImage());
    }
}

void SportIcon::paintEvent(QPaintEvent*) {
    if (m_image.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Aspect fit, centred: a wide pictogram is letter-boxed, never cropped.
    QSizeF size = QSizeF(m_image.size()).scaled(QSizeF(this->size()), Qt::KeepAspectRatio);
    // Half of the unused space goes on each side: a 64 x 32 image is scaled to 16 x 8 and drawn at
    // (0, 4).
    const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.drawImage(target, m_image);
}

}  // namespace quorva
