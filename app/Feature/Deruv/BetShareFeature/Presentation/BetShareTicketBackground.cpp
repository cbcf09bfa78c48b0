/*
 * Paints the two layers of a ticket: a navy ground with a picture band placed by an anchor widget,
 * and the textured paper. The band is worked out from the anchor's geometry at each paint, and an
 * event filter asks for a repaint when the anchor moves or changes size. The scaled picture is
 * cached until its name or the band's size changes.
 */
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareTicketBackground.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>

#include <algorithm>

namespace quorva {

void BetShareTicketBackground::setPicture(std::optional<std::string> name) {
    m_name = std::move(name);
    // The paint step reloads on a change of size alone, so without this a new picture with the
    // same band would show the old one.
    m_cache = {};
    update();
}

// The anchor must not be null, and should be a direct child, since its geometry is read in this
// widget's coordinates.
void BetShareTicketBackground::setBandAnchor(QWidget* anchor) {
    m_anchor = anchor;
    anchor->installEventFilter(this);
    update();
}

bool BetShareTicketBackground::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_anchor && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) update();
    return QWidget::eventFilter(watched, event);
}

void BetShareTicketBackground::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x0B, 0x1F, 0x3A));
    if (!m_name || !m_anchor) return;
    const QRect paper = m_anchor->geometry();
    // Paper 200 high gives an inset of 24 and a band of 152; paper 60 high gives 15 and 30, so low
    // paper still keeps half its height.
    const int inset = std::min(kBandInset, paper.height() / 4);
    const QRect band(0, paper.top() + inset, width(), std::max(0, paper.height() - 2 * inset));
    if (band.isEmpty()) return;
    if (m_cache.size() != band.size()) {
        m_cache = {};
        // The picture comes fitted in a square, transparent above and below: only its drawn rows
        // are stretched over the band.
        if (auto image = ResourceLookup::image(ImageResource{&R::hostingBundle(), *m_name}, QSize(width(), width()))) {
            const QImage picture = image->convertToFormat(QImage::Format_ARGB32);
            // A row counts as drawn by its middle pixel alone.
            const auto drawn = [&](int y) { return qAlpha(picture.pixel(picture.width() / 2, y)) > 0; };
            int top = 0;
            int bottom = picture.height() - 1;
            while (top < bottom && !drawn(top)) ++top;
            while (bottom > top && !drawn(bottom)) --bottom;
            m_cache = picture.copy(0, top, picture.width(), bottom - top + 1)
                          .scaled(band.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    if (!m_cache.isNull()) painter.drawImage(band.topLeft(), m_cache);
}

void BetSharePaper::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const auto texture = [](const ImageResource& resource, QSize size) {
        const auto image = ResourceLookup::image(resource, size);
        return image ? QPixmap::fromImage(*image) : QPixmap();
    };
    // Loaded at the first paint and shared by all papers; a texture that failed then is not tried
    // again.
    static const QPixmap paper = texture(R::image::betSharePaper(), QSize(32, 32));
    static const QPixmap left = texture(R::image::betSharePaperLeftSide(), QSize(kSideWidth, 20));
    static const QPixmap right = texture(R::image::betSharePaperRightSide(), QSize(kSideWidth, 20));
    // Paper narrower than two edges splits its width between them: 20 wide gives 10 each and no
    // middle.
    const int side = std::min(kSideWidth, width() / 2);
    if (!paper.isNull()) painter.drawTiledPixmap(QRect(side, 0, width() - 2 * side, height()), paper);
    if (!left.isNull()) painter.drawTiledPixmap(QRect(0, 0, side, height()), left);
    if (!right.isNull()) painter.drawTiledPixmap(QRect(width() - side, 0, side, height()), right);
}

}  // namespace quorva
