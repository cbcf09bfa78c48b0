#pragma once

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtCore/QString>

namespace quorva::gallery {

// A stand-in for a downloaded promotion picture: a gradient under its title, at twice the size
// for a sharp result.
inline QImage promoGalleryPicture(QSize size, const QString& text, QColor from = QColor(0x0B, 0x3D, 0x91),
                                  QColor to = QColor(0x00, 0xA8, 0x6B), int textFraction = 5) {
    QImage image(size * 2, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, image.width(), image.height());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(image.height() / textFraction);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const int margin = image.width() / 16;
    painter.drawText(image.rect().adjusted(margin, 0, -margin, 0), Qt::AlignCenter | Qt::TextWordWrap, text);
    return image;
}

}  // namespace quorva::gallery
