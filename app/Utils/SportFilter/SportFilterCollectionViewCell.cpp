/*
 * Builds a chip from two ring widgets, a picture label and a title, and moves it between its
 * selected and unselected looks. dequeue() names a cell and hands it to configure(), which stores
 * the image name and the selected flag before updateSelectionAppearance() reads them to redraw the
 * picture, colour the title and set or fade the rings. The rings stay in place when unselected and
 * are hidden by opacity alone. A style change resolves colours and picture again but leaves the
 * ring opacity as it is, so a running fade carries on.
 */
#include "app/Utils/SportFilter/SportFilterCollectionViewCell.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Resources/ResourceDescriptors.h"

#include "designsystem/ZNTImages.h"
#include "platform/ui/Animations.h"
#include "widgetshared/AppConstants.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

// A circle drawn as a border of the given width, faded as a whole.
class RingView final : public QWidget {
public:
    // A ring starts fully transparent and lets mouse events through, so it never takes a click
    // meant for the chip.
    RingView(int side, double borderWidth, QWidget* parent) : QWidget(parent), m_borderWidth(borderWidth) {
        setFixedSize(side, side);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setColor(const QColor& color) {
        m_color = color;
        update();
    }
    void setOpacity(double opacity) {
        m_opacity = opacity;
        update();
    }
    double opacity() const { return m_opacity; }
    const QColor& color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (m_opacity <= 0) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(m_opacity);
        painter.setPen(QPen(m_color, m_borderWidth));
        painter.setBrush(Qt::NoBrush);
        // The pen is centred on the ellipse's outline, so the outline is moved in by half the pen
        // width to keep the whole stroke inside the widget. A side of 56 with width 2 gives an
        // ellipse 54 across, whose stroke reaches exactly to the edge.
        const double half = m_borderWidth / 2;
        // Corner radius half the width: a circle.
        painter.drawEllipse(QRectF(rect()).adjusted(half, half, -half, -half));
    }

private:
    double m_borderWidth;
    QColor m_color;
    double m_opacity = 0;
};

// The header knows the rings only as QWidget because RingView is local to this source. The cast
// holds as long as the constructor puts nothing but a RingView in either member; callers
// dereference the result without a null check.
RingView* ring(QWidget* view) { return static_cast<RingView*>(view); }

// A colour that cannot be resolved becomes grey, so callers need no failure path.
QColor named(const ColorResource& resource) { return ResourceLookup::color(resource).value_or(QColor(Qt::gray)); }

}  // namespace

SportFilterCollectionViewCell::SportFilterCollectionViewCell(QWidget* parent) : platform::ui::CollectionViewCell(parent) {
    auto* layout = new QVBoxLayout(contentView());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* rings = new QWidget(contentView());
    rings->setFixedSize(kOuterWidth, kOuterWidth);
    // The three sizes nest without gaps: 56 less a 2-wide stroke on both sides leaves 52 for the
    // inner ring, and 52 less 4 on both sides leaves 44 for the picture. Changing one constant or
    // stroke width means changing the others. The offsets come out as 2 and 6.
    m_outerBorderView = new RingView(kOuterWidth, 2, rings);
    m_innerBorderView = new RingView(kInnerWidth, 4, rings);
    const int innerOffset = (kOuterWidth - kInnerWidth) / 2;
    m_innerBorderView->move(innerOffset, innerOffset);
    m_iconImageView = new QLabel(rings);
    m_iconImageView->setFixedSize(kIconSide, kIconSide);
    m_iconImageView->setAlignment(Qt::AlignCenter);
    const int iconOffset = (kOuterWidth - kIconSide) / 2;
    m_iconImageView->move(iconOffset, iconOffset);
    m_titleLabel = new ZNTLabel(contentView());
    m_titleLabel->setTextStyle2(ZNTDesignSystem::ZNTTextStyle2::text_medium_10);
    m_titleLabel->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(rings, 0, Qt::AlignHCenter);
    layout->addWidget(m_titleLabel, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    // Needs both rings to exist. The selection pass after it runs without a fade and, with no
    // image name stored yet, leaves the picture empty.
    updateBorderColors();
    updateSelectionAppearance(false);
}

// 72 by 80: below the 56 of the rings and the layout spacing of 4, 20 remain for the title.
QSize SportFilterCollectionViewCell::sizeHint() const { return {kOuterWidth + 16, kOuterWidth + 24}; }

double SportFilterCollectionViewCell::ringOpacity() const { return ring(m_outerBorderView)->opacity(); }

QColor SportFilterCollectionViewCell::outerBorderColor() const { return ring(m_outerBorderView)->color(); }

QColor SportFilterCollectionViewCell::innerBorderColor() const { return ring(m_innerBorderView)->color(); }

// Both rings get their opacity here and nowhere else, which is why ringOpacity() can read just the
// outer one.
void SportFilterCollectionViewCell::setRingOpacity(double opacity) {
    ring(m_outerBorderView)->setOpacity(opacity);
    ring(m_innerBorderView)->setOpacity(opacity);
}

void SportFilterCollectionViewCell::configure(const SportFilterUIModel& model) {
    const QString title = QString::fromStdString(model.title);
    // Read before setText() below overwrites it; afterwards the old and new titles could no longer
    // be told apart.
    const auto shown = m_titleLabel->text();
    // The same chip filled again is a selection change; a reused chip taking another sport is not.
    const bool titleUnchanged = shown && *shown == title;
    m_titleLabel->setText(title);
    m_imageName = model.image;
    // The flag and the image name must be in place before updateSelectionAppearance(), which takes
    // both from the cell and not from the model.
    setSelected(model.isSelected);
    updateSelectionAppearance(titleUnchanged);
    m_titleLabel->setObjectName("vod.evidavozide.openbets.sportsfilter.label_" + title);
    m_iconImageView->setObjectName("vod.evidavozide.openbets.sportsfilter.icon_" + title);
}

void SportFilterCollectionViewCell::changeEvent(QEvent* event) {
    platform::ui::CollectionViewCell::changeEvent(event);
    // Named colours and images: an appearance change takes them again.
    if (event->type() == QEvent::StyleChange) {
        updateBorderColors();
        applyTitleColor();
        drawIcon();
    }
}

void SportFilterCollectionViewCell::updateBorderColors() {
    ring(m_innerBorderView)->setColor(named(R::color::background_Primary()));
    // The same colour as the title of a selected chip, see applyTitleColor().
    ring(m_outerBorderView)->setColor(named(R::color::content_Primary_ZNT()));
}

void SportFilterCollectionViewCell::drawIcon() {
    // Taken again each time: the picture has a dark variant.
    const auto icon = m_imageName ? ZNTDesignSystem::ZNTImages::image(*m_imageName, QSize(kIconSide, kIconSide)) : std::nullopt;
    // Reached without an image name as well as when the lookup finds no image. Clearing keeps a
    // reused cell from showing the previous sport's picture.
    if (!icon) {
        m_iconImageView->clear();
        return;
    }
    QImage image = *icon;
    if (isSelected()) {
        // Rounded corners only while selected.
        QImage clipped(image.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels; without this fill the corners outside the rounded
        // path would show them.
        clipped.fill(Qt::transparent);
        QPainter painter(&clipped);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(clipped.rect()), kIconCornerRadius, kIconCornerRadius);
        painter.setClipPath(path);
        painter.drawImage(0, 0, image);
        // The painter must let go of the image before it is shared with another QImage.
        painter.end();
        image = clipped;
    }
    m_iconImageView->setPixmap(QPixmap::fromImage(image));
}

void SportFilterCollectionViewCell::applyTitleColor() {
    m_titleLabel->setTextColor(named(isSelected() ? R::color::content_Primary_ZNT() : R::color::background_Disabled()));
}

void SportFilterCollectionViewCell::updateSelectionAppearance(bool animated) {
    drawIcon();
    applyTitleColor();
    const double target = isSelected() ? 1 : 0;
    if (!animated) {
        setRingOpacity(target);
        return;
    }
    // The fade starts from the opposite end, not from the current opacity. When selecting, t =
    // 0.25 gives 0 + 1 * 0.25 = 0.25; when deselecting it gives 1 - 0.25 = 0.75.
    const double from = 1 - target;
    setRingOpacity(from);
    // The animation step may run after the cell is deleted; the guarded pointer is then null and
    // the step does nothing.
    QPointer<SportFilterCollectionViewCell> self(this);
    platform::ui::Animations::animate(this, ZNTWidgetCommon::AppConstants::animationDuration, [self, from, target](double t) {
        if (self) self->setRingOpacity(from + (target - from) * t);
    });
}

platform::ui::CollectionViewCell* SportFilterCollectionViewCell::dequeue(platform::ui::CollectionView& collectionView,
                                                                         const std::vector<SportFilterUIModel>& chips,
                                                                         platform::ui::IndexPath indexPath,
                                                                         const QString& nameStem) {
    // Rows count from 0, so with three chips row 3 is already out of range.
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= chips.size()) return new platform::ui::CollectionViewCell;
    auto* cell = R::dequeueReusableCell<SportFilterCollectionViewCell>(
        collectionView, R::reuseIdentifier::sportFilterCollectionViewCell(), indexPath);
    if (!cell) return new platform::ui::CollectionViewCell;
    const auto& chip = chips[static_cast<std::size_t>(indexPath.row)];
    // Null when the entry stands for all sports. With the stem "filter", sport 100 is named
    // "filter_100" and the all-sports chip "filter_-1".
    const auto* sport = std::get_if<SportFilterUIModel::Sport>(&chip.type);
    cell->setObjectName(QStringLiteral("%1_%2").arg(nameStem).arg(sport ? sport->sportId : -1));
    // A reused cell still shows its former title at this point, which is what configure() compares
    // to choose between fading and switching.
    cell->configure(chip);
    return cell;
}

}  // namespace quorva
