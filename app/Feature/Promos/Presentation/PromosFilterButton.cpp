/*
 * Draws a filter as an icon above a title, tinted by the checked state, with a ring around the
 * icon when checked. configure stores the model and the state, then calls updateLook, which
 * colours the title and icon and requests a repaint; paintEvent adds the ring. Style and palette
 * changes run updateLook again from the stored model. The children let mouse events through, so
 * presses reach the button itself.
 */
#include "app/Feature/Promos/Presentation/PromosFilterButton.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {
constexpr int kGlyphSize = 24;
constexpr int kBorderWidth = 2;
}  // namespace

PromosFilterButton::PromosFilterButton(QWidget* parent)
    : QAbstractButton(parent),
      m_iconContainer(new QWidget(this)),
      m_icon(new QLabel(m_iconContainer)),
      m_title(new ZNTLabel(ZNTDesignSystem::ZNTTextStyle2::text_semiBold_10, std::nullopt, true, this)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    m_iconContainer->setFixedSize(iconSize, iconSize);
    m_iconContainer->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_icon->setObjectName(QStringLiteral("vod.evidavozide.promos.filter.icon"));
    m_icon->setFixedSize(kGlyphSize, kGlyphSize);
    // Half the spare space on each side centres the glyph: a container of 56 would give (56 - 24)
    // / 2 = 16.
    m_icon->move((iconSize - kGlyphSize) / 2, (iconSize - kGlyphSize) / 2);
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_title->setObjectName(QStringLiteral("vod.evidavozide.promos.filter.title"));
    m_title->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_iconContainer, 0, Qt::AlignHCenter);
    layout->addWidget(m_title);
}

void PromosFilterButton::configure(const PromosFilterUIModel& model) {
    m_model = model;
    m_promoCategory = model.category;
    setChecked(model.selected);
    // Qt ignores setChecked on a button that isn't checkable, so on the first configure only a
    // state set after this call takes hold.
    setCheckable(true);
    setChecked(model.selected);
    m_title->setText(QString::fromStdString(model.title));
    setAccessibleName(QString::fromStdString(model.title));
    m_icon->setAccessibleName(QString::fromStdString(model.title));
    updateLook();
}

// Works before configure too: the title gets its colour, and the icon waits for a model to name
// it.
void PromosFilterButton::updateLook() {
    const auto& colour = isChecked() ? R::color::content_Primary_ZNT() : R::color::content_Primary_Inactive();
    const QColor tint = ResourceLookup::color(colour).value_or(QColor(Qt::gray));
    m_title->setTextColor(tint);
    if (m_model) {
        // The icon is requested in device pixels and later marked with the same ratio: at a ratio
        // of 2 it is asked for at 48 by 48 and still shows as 24 by 24, but sharp.
        const auto image = ResourceLookup::image(m_model->icon, QSize(kGlyphSize, kGlyphSize) * devicePixelRatioF());
        // When the lookup fails, the label keeps the pixmap it had.
        if (image) {
            QImage tinted = tintedTemplate(*image, tint);
            tinted.setDevicePixelRatio(devicePixelRatioF());
            m_icon->setPixmap(QPixmap::fromImage(tinted));
        }
    }
    // The ring isn't a child widget, so it appears or goes only when the button itself is
    // repainted.
    update();
}

void PromosFilterButton::paintEvent(QPaintEvent*) {
    // The ring around the icon; the selected filter's only.
    if (!isChecked()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(ResourceLookup::color(R::color::content_Primary_ZNT()).value_or(QColor(Qt::darkGreen)), kBorderWidth);
    painter.setPen(pen);
    // A pen is centred on its path, so the circle is pulled in by half the pen's width, 2 / 2 = 1,
    // on each side to keep the stroke within the container.
    const QRectF ring = QRectF(m_iconContainer->geometry()).adjusted(kBorderWidth / 2.0, kBorderWidth / 2.0,
                                                                      -kBorderWidth / 2.0, -kBorderWidth / 2.0);
    painter.drawEllipse(ring);
}

void PromosFilterButton::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    // The colours follow light and dark.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) updateLook();
}

QSize PromosFilterButton::sizeHint() const {
    const int titleWidth = m_title->sizeHint().width();
    // The 4 repeats the layout's spacing, and the two must change together. The wider of icon and
    // title sets the width, so neither is cut.
    return {std::max(iconSize, titleWidth), iconSize + 4 + m_title->sizeHint().height()};
}

}  // namespace quorva
