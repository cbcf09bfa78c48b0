#pragma once

#include "app/Feature/PointOfSaleMap/Domain/GpsCoordinates.h"

#include <QtGui/QImage>
#include <QtGui/QPainterPath>
#include <QtWidgets/QWidget>

#include <optional>
#include <string>
#include <vector>

namespace quorva {

// A tile-free map: a Mercator view of a bundled outline with pins over it. A drag pans it,
// the wheel zooms about the pointer; each finished move, programmatic ones included, is told
// by `regionDidChange`. At most one pin is selected; a tap beside the pins deselects it.
class MapView : public QWidget {
    Q_OBJECT
public:
    struct Pin {
        std::string id;
        GpsCoordinates coordinate;
        QPointF world;  // Mercator position in [0, 1]
        double scale = 1;
    };
    struct Colors {
        QColor water;
        QColor land;
        QColor border;
    };

    explicit MapView(QWidget* parent = nullptr);

    void setColors(const Colors& colors);
    void setPinImages(QImage unselected, QImage selected);

    // The visible region by its spans in degrees: the whole span fits in the view.
    void setRegion(const GpsCoordinates& centre, double latitudeDelta, double longitudeDelta, bool animated);
    GpsCoordinates centre() const;
    // Pixels per degree of longitude at the current zoom.
    double pixelsPerDegree() const { return m_scale / 360.0; }

    void addPins(const std::vector<std::pair<std::string, GpsCoordinates>>& pins);
    const std::vector<Pin>& pins() const { return m_pins; }
    bool hasPin(const std::string& id) const;
    // Where a position shows in the widget.
    QPointF pointFor(const GpsCoordinates& coordinate) const;

    const std::optional<std::string>& selectedPin() const { return m_selected; }
    // Selects a pin as a tap on it does, deselecting the previous one first.
    void selectPin(const std::string& id);
    void deselectPin();
    void setPinScale(const std::string& id, double scale);
    double pinScale(const std::string& id) const;

    static QPointF project(const GpsCoordinates& coordinate);
    static GpsCoordinates unproject(const QPointF& world);

signals:
    void regionDidChange(double latitude, double longitude);
    void pinSelected(const QString& id);
    void pinDeselected(const QString& id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Region {
        GpsCoordinates centre;
        double latitudeDelta = 0;
        double longitudeDelta = 0;
    };
    void applyRegion(const Region& region, bool animated);
    void drawGraticule(QPainter& painter) const;
    const QImage& background();
    void setView(QPointF centreWorld, double scale);
    QPointF toScreen(const QPointF& world) const;
    std::optional<std::size_t> pinAt(const QPointF& point) const;
    QRectF pinRect(const Pin& pin, const QImage& image) const;

    QPointF m_centreWorld{0.5, 0.5};
    double m_scale = 4096;
    std::optional<Region> m_pendingRegion;
    Colors m_colors;
    QImage m_pinUnselected;
    QImage m_pinSelected;
    QPainterPath m_outline;  // in Mercator units
    struct BackgroundKey {
        QPointF centre;
        double scale = 0;
        QSize size;
        QRgb water = 0;
        QRgb land = 0;
        QRgb border = 0;
        bool operator==(const BackgroundKey&) const = default;
    };
    std::optional<BackgroundKey> m_backgroundKey;
    QImage m_background;
    std::vector<Pin> m_pins;
    std::optional<std::string> m_selected;
    std::optional<QPointF> m_pressedAt;
    QPointF m_lastDragPoint;
    bool m_dragging = false;
};

}  // namespace quorva
