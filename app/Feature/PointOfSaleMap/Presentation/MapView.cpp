/*
 * Draws the map and turns mouse input into moves and selections. The view is a centre in Mercator
 * world units, [0, 1] on both axes, and a scale in pixels per world width; drags, wheel steps and
 * regions all change them through setView, which schedules a repaint. paintEvent then draws a
 * cached background and the pins over it. A region set before the widget is visible with a size
 * waits in `m_pendingRegion` for showEvent or resizeEvent.
 */
#include "app/Feature/PointOfSaleMap/Presentation/MapView.h"

#include "app/Feature/PointOfSaleMap/Presentation/FranceOutline.h"

#include "platform/ui/Animations.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorva {

namespace {

constexpr double kMinimumScale = 1024;             // the whole of France and its neighbours
constexpr double kMaximumScale = 256.0 * (1 << 20);  // a few streets
// At this latitude the Mercator world becomes a square, y reaching 0 or 1; clamping to it keeps
// `project` finite at the poles.
constexpr double kMaximumLatitude = 85.0511;

}  // namespace

MapView::MapView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("vod.evidavozide.zntmap.map"));
    setMouseTracking(false);
    // Qt no longer clears the widget before painting, so paintEvent must cover every pixel; the
    // background image does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The outline is projected once, in world units; later moves only change the painter's
    // transform.
    for (const auto& ring : franceOutline()) {
        QPolygonF polygon;
        for (const auto& point : ring) polygon << project(point);
        m_outline.addPolygon(polygon);
        m_outline.closeSubpath();
    }
    m_colors = {QColor(0xAA, 0xD3, 0xDF), QColor(0xF2, 0xEF, 0xE9), QColor(0x9E, 0x9E, 0x9E)};
}

// x runs from 0 at 180° west to 1 at 180° east, and y grows southwards. Latitude 0, longitude 0
// gives log(0 + 1) = 0, hence (0.5, 0.5).
QPointF MapView::project(const GpsCoordinates& coordinate) {
    const double latitude = std::clamp(coordinate.latitude, -kMaximumLatitude, kMaximumLatitude) * std::numbers::pi / 180;
    const double x = (coordinate.longitude + 180) / 360;
    const double y = (1 - std::log(std::tan(latitude) + 1 / std::cos(latitude)) / std::numbers::pi) / 2;
    return {x, y};
}

// The inverse of `project`: y = 0.5 gives n = 0 and so latitude 0, the equator.
GpsCoordinates MapView::unproject(const QPointF& world) {
    const double n = std::numbers::pi * (1 - 2 * world.y());
    return {std::atan(std::sinh(n)) * 180 / std::numbers::pi, world.x() * 360 - 180};
}

void MapView::setColors(const Colors& colors) {
    m_colors = colors;
    update();
}

void MapView::setPinImages(QImage unselected, QImage selected) {
    m_pinUnselected = std::move(unselected);
    m_pinSelected = std::move(selected);
    update();
}

GpsCoordinates MapView::centre() const { return unproject(m_centreWorld); }

// While the widget is hidden or has no size only the latest region is kept, and it is later
// applied without animation, whatever `animated` says.
void MapView::setRegion(const GpsCoordinates& centre, double latitudeDelta, double longitudeDelta, bool animated) {
    const Region region{centre, latitudeDelta, longitudeDelta};
    if (!isVisible() || width() <= 0 || height() <= 0) {
        // Not laid out yet: the region applies once shown at its size.
        m_pendingRegion = region;
        return;
    }
    applyRegion(region, animated);
}

void MapView::applyRegion(const Region& region, bool animated) {
    m_pendingRegion.reset();
    const GpsCoordinates& c = region.centre;
    const QPointF north = project({c.latitude + region.latitudeDelta / 2, c.longitude});
    const QPointF south = project({c.latitude - region.latitudeDelta / 2, c.longitude});
    const double worldWidth = region.longitudeDelta / 360;
    // Mercator stretches latitudes towards the poles, so the height comes from projecting both
    // edges, not from the degrees alone.
    const double worldHeight = std::abs(south.y() - north.y());
    double scale = m_scale;
    // The smaller scale lets both spans fit: 3.6° of longitude is 0.01 of the world, so 800 pixels
    // allow 80000; if the height allows only 60000, that wins. A zero span keeps the current
    // scale.
    if (worldWidth > 0 && worldHeight > 0) scale = std::min(width() / worldWidth, height() / worldHeight);
    const QPointF target = project(c);
    if (!animated) {
        setView(target, scale);
        emit regionDidChange(centre().latitude, centre().longitude);
        return;
    }
    const QPointF from = m_centreWorld;
    const double fromLog = std::log(m_scale);
    // The zoom is interpolated on logarithms so that it changes by equal ratios: halfway from 1024
    // to 4096 is 2048. Clamping here keeps the animation from aiming at a scale setView would
    // refuse.
    const double toLog = std::log(std::clamp(scale, kMinimumScale, kMaximumScale));
    platform::ui::Animations::animate(
        this, 0.3,
        [this, from, target, fromLog, toLog](double t) {
            setView(from + (target - from) * t, std::exp(fromLog + (toLog - fromLog) * t));
        },
        QEasingCurve::InOutQuad,
        [this, target, toLog](bool) {
            // Lands exactly on the target whatever the last step was, and only then reports the
            // move, once.
            setView(target, std::exp(toLog));
            emit regionDidChange(centre().latitude, centre().longitude);
        });
}

// Keeps the scale and centre within their limits but emits nothing: callers emit `regionDidChange`
// once their move is finished.
void MapView::setView(QPointF centreWorld, double scale) {
    m_scale = std::clamp(scale, kMinimumScale, kMaximumScale);
    m_centreWorld = QPointF(std::clamp(centreWorld.x(), 0.0, 1.0), std::clamp(centreWorld.y(), 0.0, 1.0));
    update();
}

QPointF MapView::toScreen(const QPointF& world) const {
    return (world - m_centreWorld) * m_scale + QPointF(width() / 2.0, height() / 2.0);
}

QPointF MapView::pointFor(const GpsCoordinates& coordinate) const { return toScreen(project(coordinate)); }

bool MapView::hasPin(const std::string& id) const {
    return std::any_of(m_pins.begin(), m_pins.end(), [&](const Pin& pin) { return pin.id == id; });
}

// Ids are not compared with those present, so a repeated id adds a second pin; `hasPin` lets the
// caller check first. The world position is computed here once, so painting needs no projection.
void MapView::addPins(const std::vector<std::pair<std::string, GpsCoordinates>>& pins) {
    m_pins.reserve(m_pins.size() + pins.size());
    for (const auto& [id, coordinate] : pins) m_pins.push_back(Pin{id, coordinate, project(coordinate), 1});
    update();
}

void MapView::setPinScale(const std::string& id, double scale) {
    for (Pin& pin : m_pins) {
        if (pin.id == id) pin.scale = scale;
    }
    update();
}

double MapView::pinScale(const std::string& id) const {
    for (const Pin& pin : m_pins) {
        if (pin.id == id) return pin.scale;
    }
    // An unknown id reads as the normal size.
    return 1;
}

QRectF MapView::pinRect(const Pin& pin, const QImage& image) const {
    // The pin's tip stands on its position.
    const QPointF tip = toScreen(pin.world);
    // Scaling grows the pin up and sideways from its tip: a 40 by 50 image at 1.5 is 60 by 75, so
    // a tip at (100, 200) gives a top left corner at (70, 125).
    const QSizeF size = QSizeF(image.size()) * pin.scale;
    return {tip.x() - size.width() / 2, tip.y() - size.height(), size.width(), size.height()};
}

void MapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, background());

    // Without this image no pin is drawn, and `pinAt` finds none either.
    if (m_pinUnselected.isNull()) return;
    // The margin of one image keeps pins whose tip is just outside the widget but whose body still
    // reaches into it.
    const QRectF visible = QRectF(rect()).adjusted(-m_pinUnselected.width(), -m_pinUnselected.height(),
                                                   m_pinUnselected.width(), m_pinUnselected.height());
    const QPointF half(width() / 2.0, height() / 2.0);
    const double w = m_pinUnselected.width();
    const double h = m_pinUnselected.height();
    const Pin* selected = nullptr;
    for (const Pin& pin : m_pins) {
        if (m_selected && pin.id == *m_selected) {
            selected = &pin;
            continue;
        }
        const QPointF tip = (pin.world - m_centreWorld) * m_scale + half;
        if (!visible.contains(tip)) continue;
        // At normal size the image goes to whole pixels, which avoids resampling it for each pin.
        if (pin.scale == 1) {
            painter.drawImage(QPoint(qRound(tip.x() - w / 2), qRound(tip.y() - h)), m_pinUnselected);
        } else {
            painter.drawImage(pinRect(pin, m_pinUnselected), m_pinUnselected);
        }
    }
    // The selected pin over the others.
    if (selected) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(pinRect(*selected, m_pinSelected), m_pinSelected);
    }
}

const QImage& MapView::background() {
    // The outline and the grid change only when the view moves: pins and selection repaint over
    // the same picture.
    const BackgroundKey key{m_centreWorld, m_scale, size(), m_colors.water.rgba(), m_colors.land.rgba(), m_colors.border.rgba()};
    // Whatever the picture depends on must be in the key, or an outdated picture would be reused.
    // The outline is not, as it is fixed in the constructor.
    if (m_backgroundKey == key && !m_background.isNull()) return m_background;
    m_backgroundKey = key;
    m_background = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    m_background.fill(m_colors.water);
    QPainter painter(&m_background);
    painter.setRenderHint(QPainter::Antialiasing);
    // The transforms apply to a point in reverse order: shift by the centre, scale, then move to
    // the widget's middle, the same mapping as `toScreen`.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(m_scale, m_scale);
    painter.translate(-m_centreWorld);
    QPen border(m_colors.border, 1.2);
    // A cosmetic pen keeps its width in pixels; otherwise the scale would multiply it by
    // thousands.
    border.setCosmetic(true);
    painter.setPen(border);
    painter.setBrush(m_colors.land);
    painter.drawPath(m_outline);
    // The grid is computed in widget pixels, so the world transform must go first.
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    drawGraticule(painter);
    return m_background;
}

void MapView::drawGraticule(QPainter& painter) const {
    // Meridians and parallels at a round step some 80 pixels apart, so a move shows even where
    // the outline is out of sight.
    constexpr double kSteps[] = {10, 5, 2, 1, 0.5, 0.2, 0.1, 0.05, 0.02, 0.01, 0.005, 0.002, 0.001};
    double step = kSteps[0];
    for (const double candidate : kSteps) {
        // Steps run from coarse to fine, and the last one at least 80 pixels wide is kept. At
        // scale 4096 a degree is about 11.4 pixels: 10° gives 114, 5° only 57, so 10° stays. It
        // also stays when even 10° is narrower than 80.
        if (candidate * pixelsPerDegree() < 80) break;
        step = candidate;
    }
    QColor line = m_colors.border;
    line.setAlphaF(0.25F);
    painter.setPen(QPen(line, 1));
    const GpsCoordinates topLeft = unproject(m_centreWorld - QPointF(width() / 2.0, height() / 2.0) / m_scale);
    const GpsCoordinates bottomRight = unproject(m_centreWorld + QPointF(width() / 2.0, height() / 2.0) / m_scale);
    // Starting from a multiple of the step ties the lines to the map, not to the widget's edge: a
    // left edge at 2.35° with a step of 0.5° starts at 2°.
    for (double longitude = std::floor(topLeft.longitude / step) * step; longitude <= bottomRight.longitude; longitude += step) {
        const double x = pointFor({0, longitude}).x();
        painter.drawLine(QPointF(x, 0), QPointF(x, height()));
    }
    for (double latitude = std::floor(bottomRight.latitude / step) * step; latitude <= topLeft.latitude; latitude += step) {
        const double y = pointFor({latitude, 0}).y();
        painter.drawLine(QPointF(0, y), QPointF(width(), y));
    }
}

// With showEvent, this covers both orders in which the widget may get its size and be shown. With
// no region waiting, a resize keeps the centre and scale.
void MapView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_pendingRegion && isVisible() && width() > 0 && height() > 0) applyRegion(*m_pendingRegion, false);
}

void MapView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_pendingRegion && width() > 0 && height() > 0) applyRegion(*m_pendingRegion, false);
}

// Hits are tested on the image's whole rectangle, transparent corners included. The index holds
// only until `m_pins` changes.
std::optional<std::size_t> MapView::pinAt(const QPointF& point) const {
    if (m_pinUnselected.isNull()) return std::nullopt;
    // The selected pin is drawn last, so it answers first; then from the top of the pile.
    for (std::size_t i = m_pins.size(); i-- > 0;) {
        if (m_selected && m_pins[i].id == *m_selected && pinRect(m_pins[i], m_pinSelected).contains(point)) return i;
    }
    for (std::size_t i = m_pins.size(); i-- > 0;) {
        if (pinRect(m_pins[i], m_pinUnselected).contains(point)) return i;
    }
    return std::nullopt;
}

void MapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    m_pressedAt = event->position();
    m_lastDragPoint = event->position();
    m_dragging = false;
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressedAt || !(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
    // Below the desktop's drag threshold the press still counts as a tap. `m_lastDragPoint` stays
    // at the press meanwhile, so the first real move catches up the whole distance.
    if (!m_dragging && (event->position() - *m_pressedAt).manhattanLength() < QApplication::startDragDistance()) return;
    m_dragging = true;
    const QPointF delta = event->position() - m_lastDragPoint;
    m_lastDragPoint = event->position();
    // The centre moves against the pointer so the map follows it; dividing by the scale turns
    // pixels into world units.
    setView(m_centreWorld - delta / m_scale, m_scale);
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressedAt) return QWidget::mouseReleaseEvent(event);
    m_pressedAt.reset();
    // A drag reports its region once, on release, and leaves the selection alone.
    if (m_dragging) {
        m_dragging = false;
        emit regionDidChange(centre().latitude, centre().longitude);
        return;
    }
    const auto hit = pinAt(event->position());
    if (hit) {
        selectPin(m_pins[*hit].id);
    } else {
        deselectPin();
    }
}

void MapView::selectPin(const std::string& id) {
    if (m_selected == id) return;
    // Listeners thus hear `pinDeselected` for the old pin before `pinSelected` for the new one.
    deselectPin();
    m_selected = id;
    update();
    emit pinSelected(QString::fromStdString(id));
}

void MapView::deselectPin() {
    if (!m_selected) return;
    // The id is copied because the selection is cleared before the signal, so listeners already
    // see no selected pin.
    const std::string id = *m_selected;
    m_selected.reset();
    update();
    emit pinDeselected(QString::fromStdString(id));
}

void MapView::wheelEvent(QWheelEvent* event) {
    // A usual wheel notch is 120 units, and two notches double the scale. A purely horizontal
    // scroll gives 0 and is left alone.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0) return;
    // The point under the pointer stays where it is.
    const QPointF pointer = event->position();
    const QPointF half(width() / 2.0, height() / 2.0);
    const QPointF anchor = m_centreWorld + (pointer - half) / m_scale;
    // Clamped before the centre is derived from it, so that at a zoom limit the scale is unchanged
    // and the map does not drift.
    const double scale = std::clamp(m_scale * std::pow(2.0, steps / 2), kMinimumScale, kMaximumScale);
    setView(anchor - (pointer - half) / scale, scale);
    event->accept();
    emit regionDidChange(centre().latitude, centre().longitude);
}

}  // namespace quorva
