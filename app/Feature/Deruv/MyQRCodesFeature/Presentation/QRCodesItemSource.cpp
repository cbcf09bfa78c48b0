/*
 * Paints the shared ticket into a new image on each call, from back to front: background, code,
 * then message. The stored code and message stay untouched, so item can be called repeatedly.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/QRCodesItemSource.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"
#include "designsystem/ZNTFontRegistry.h"

#include <QtGui/QPainter>

namespace quorva {

QImage QRCodesItemSource::item() const {
    QImage canvas(382, 434, QImage::Format_ARGB32_Premultiplied);
    // An image that couldn't be allocated is null and can't be painted on; the bare code is shared
    // instead.
    if (canvas.isNull()) return m_image;
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    if (const auto ticket = ResourceLookup::image(R::image::ticketQR(), canvas.size())) {
        painter.drawImage(QRect(0, 0, 382, 434), *ticket);
    } else {
        painter.fillRect(canvas.rect(), Qt::white);
    }
    // The code is a bitmap of modules: scale it without smoothing so a scanner reads it.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(120, 215, 136, 136), m_image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(ZNTDesignSystem::ZNTFontRegistry::font(ZNTDesignSystem::ZNTFont::montserratMedium, 12).value_or(QFont()));
    painter.setPen(Qt::black);
    // Measures the wrapped message in a deliberately tall box first, then draws it at that height.
    // The width 342 leaves 20 on both sides of 382.
    const QRect bounds = painter.boundingRect(QRect(20, 40, 342, 1000), Qt::TextWordWrap, m_message);
    painter.drawText(QRect(20, 40, 342, bounds.height()), Qt::TextWordWrap, m_message);
    painter.end();
    return canvas;
}

QString QRCodesItemSource::subject() { return QString::fromStdString(R::string::cart::myQRCodesShareActivitySubject()); }

}  // namespace quorva
