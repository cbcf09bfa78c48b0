#include "app/Feature/TombraSports/Presentation/TombraSportsTypePicto.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <map>
#include <tuple>

namespace quorva {

QString TombraSportsTypePicto::initials(const std::string& label) {
    QString letters;
    QString number;
    for (const QString& word : QString::fromStdString(label).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool isNumber = false;
        word.toInt(&isNumber);
        if (isNumber) {
            number = word.left(2);
        } else if (letters.size() < 2 && word.front().isLetter()) {
            letters += word.front().toUpper();
        }
    }
    return letters + number;
}

namespace {

// Each row of the open grids draws its type's pictogram; the types are few and come back at each
// reload, so each drawing is kept (per look: the ink changes with it).
using DrawnKey = std::tuple<std::string, std::string, int, QRgb>;
constexpr std::size_t kMaxDrawn = 64;

std::map<DrawnKey, QImage>& drawnPictos() {
    static std::map<DrawnKey, QImage> drawn;
    return drawn;
}

}  // namespace

QPixmap TombraSportsTypePicto::pixmap(const std::string& picto, const std::string& label, int side) {
    const QColor ink = TombraSportsGridColors::color(R::color::content_Reverse1());
    DrawnKey key{picto, label, side, ink.rgba()};
    auto& drawn = drawnPictos();
    if (const auto found = drawn.find(key); found != drawn.end()) return QPixmap::fromImage(found->second);
    QImage image = draw(picto, label, side, ink);
    if (drawn.size() >= kMaxDrawn) drawn.clear();
    drawn.emplace(std::move(key), image);
    return QPixmap::fromImage(image);
}

void TombraSportsTypePicto::prepareBadges(int side) {
    // The widest initials a name gives, two letters and a two-digit number, try every size a
    // narrower name's fit tries.
    QImage badge(side, side, QImage::Format_ARGB32_Premultiplied);
    badge.fill(Qt::transparent);
    QPainter painter(&badge);
    const QString widest = QStringLiteral("WW99");
    (void)fittedFont(painter.font(), widest, side, [&](const QFont& font) {
        painter.setFont(font);
        painter.drawText(badge.rect(), Qt::AlignCenter, widest);
    });
}

QFont TombraSportsTypePicto::fittedFont(QFont font, const QString& text, int side,
                                        const std::function<void(const QFont&)>& tried) {
    font.setBold(true);
    // The largest size up to three eighths of the side whose text fits inside the ring.
    for (int size = qMax(8, side * 3 / 8); size > 6; --size) {
        font.setPixelSize(size);
        if (tried) tried(font);
        if (QFontMetrics(font).horizontalAdvance(text) <= side - 8) break;
    }
    return font;
}

QImage TombraSportsTypePicto::draw(const std::string& picto, const std::string& label, int side, const QColor& ink) {
    const ImageResource resource{&R::hostingBundle(), "TombraSports/sports/" + picto};
    if (const auto image = ResourceLookup::image(resource, QSize(side, side))) {
        return tintedTemplate(*image, ink);
    }
    QImage badge(side, side, QImage::Format_ARGB32_Premultiplied);
    badge.fill(Qt::transparent);
    QPainter painter(&badge);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor disc = ink;
    disc.setAlphaF(0.12);
    painter.setPen(QPen(ink, 1.5));
    painter.setBrush(disc);
    painter.drawEllipse(QRectF(badge.rect()).adjusted(1, 1, -1, -1));
    const QString text = initials(label);
    painter.setFont(fittedFont(painter.font(), text, side));
    painter.drawText(badge.rect(), Qt::AlignCenter, text);
    painter.end();
    return badge;
}

}  // namespace quorva
