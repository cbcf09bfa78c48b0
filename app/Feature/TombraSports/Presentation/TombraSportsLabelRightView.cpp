/*
 * Paints a tag with a slanted left edge and lays two labels over it, one shown at a time.
 * configure and showLive each set the fill, the text colour and the visibility of both labels,
 * then ask for a repaint, so either can follow the other. Until one of them has run there is no
 * fill and paintEvent draws nothing.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsLabelRightView.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Utils/Resources/R.h"

#include "designsystem/ZNTFontRegistry.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

namespace quorva {

namespace {

void setTextColor(QLabel* label, const ColorResource& resource) {
    // A style sheet, as the app's style sheet would win over a palette.
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }")
                             .arg(TombraSportsGridColors::color(resource).name()));
}

QLabel* tagLabel(QWidget* parent, const char* identifier, ZNTDesignSystem::ZNTFont face, int size) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(identifier));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // When the registry gives no font for the face, the label's own font stands in. The pixel size
    // is set afterwards so that it holds in both cases.
    QFont font = ZNTDesignSystem::ZNTFontRegistry::font(face, size).value_or(label->font());
    font.setPixelSize(size);
    label->setFont(font);
    return label;
}

}  // namespace

TombraSportsLabelRightView::TombraSportsLabelRightView(QWidget* parent) : QWidget(parent) {
    m_label = tagLabel(this, "vod.evidavozide.tombragrid.cell.rightlabel", ZNTDesignSystem::ZNTFont::montserratMedium, 8);
    m_liveLabel = tagLabel(this, "vod.evidavozide.tombragrid.cell.livelabel", ZNTDesignSystem::ZNTFont::velmoraBlackItalic, 9);
    m_liveLabel->hide();
}

QPolygonF TombraSportsLabelRightView::shapePath() const {
    // In a view of 60 by 20 the corners are (6, 0), (60, 0), (60, 20) and (0, 20), so the left
    // edge leans from 6 at the top to 0 at the bottom.
    return QPolygonF({QPointF(6, 0), QPointF(width(), 0), QPointF(width(), height()), QPointF(0, height())});
}

void TombraSportsLabelRightView::configure(const QString& text) {
    m_label->setText(text);
    m_fillColor = R::color::background_Ternary();
    setTextColor(m_label, R::color::content_Reverse1());
    m_liveLabel->hide();
    m_label->show();
    update();
}

void TombraSportsLabelRightView::showLive() {
    m_fillColor = R::color::content_Ternary();
    m_liveLabel->setText(QString::fromStdString(R::string::tombraSports::tombrasportsMybetsLive()));
    setTextColor(m_liveLabel, R::color::content_White());
    m_liveLabel->show();
    m_label->hide();
    update();
}

// No layout holds the labels, so they are placed again at each resize. In a view narrower than 3
// points their width is held at 0 and does not go negative.
void TombraSportsLabelRightView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Both texts start 3 points in, past the slant, and end at the edge.
    for (QLabel* label : {m_label, m_liveLabel}) label->setGeometry(3, 0, std::max(0, width() - 3), height());
}

void TombraSportsLabelRightView::paintEvent(QPaintEvent*) {
    using TombraSportsGridColors::color;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_fillColor) {
        // Without a pen the polygon is filled but gets no outline.
        painter.setPen(Qt::NoPen);
        painter.setBrush(color(*m_fillColor));
        painter.drawPolygon(shapePath());
    }
}

}  // namespace quorva
