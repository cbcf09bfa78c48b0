// One repaint of the point-of-sale map holding 5,000 pins across France (the outline, the
// projection and culling of every pin, the pictures), against a bare QPainter loop drawing the
// same picture at the same 5,000 points on the same background, same size, same run, offscreen.
// The outline and grid are kept as a picture between moves; a frame of a drag, which draws them
// again, is timed too. Each side takes the median of its rounds; the times are printed, then
// the ratio of the repaint.

#include "app/Feature/PointOfSaleMap/Presentation/MapView.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kPins = 5000;
constexpr int kRounds = 9;
constexpr int kRepaints = 20;

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double timePerCall(const std::function<void()>& work) {
    std::vector<double> rounds;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < kRepaints; ++i) work();
        rounds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kRepaints);
    }
    return median(rounds);
}

QImage pinPicture() {
    QImage pin(28, 36, QImage::Format_ARGB32_Premultiplied);
    pin.fill(Qt::transparent);
    QPainter painter(&pin);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x1d, 0x4e, 0xd8));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(2, 0, 24, 24));
    painter.drawPolygon(QPolygonF{QPointF(6, 18), QPointF(22, 18), QPointF(14, 36)});
    return pin;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QImage pin = pinPicture();

    quorva::MapView map;
    map.resize(390, 844);
    map.setPinImages(pin, pin);
    map.show();
    map.setRegion({46.6, 2.4}, 9.8, 14, false);
    std::mt19937 random(47);
    std::uniform_real_distribution<double> latitude(43.0, 50.8);
    std::uniform_real_distribution<double> longitude(-1.5, 7.5);
    std::vector<std::pair<std::string, quorva::GpsCoordinates>> pins;
    for (int i = 0; i < kPins; ++i) pins.emplace_back(std::to_string(i), quorva::GpsCoordinates{latitude(random), longitude(random)});
    map.addPins(pins);

    QImage ours(map.size(), QImage::Format_ARGB32_Premultiplied);
    const double mapMs = timePerCall([&] { map.render(&ours); });
    // A frame of a drag: the view moved, so the outline and the grid are drawn again too.
    bool east = false;
    const double movingMs = timePerCall([&] {
        east = !east;
        map.setRegion({46.6, east ? 2.41 : 2.4}, 9.8, 14, false);
        map.render(&ours);
    });
    map.setRegion({46.6, 2.4}, 9.8, 14, false);

    // The same points, already in pixels, drawn by hand.
    std::vector<QPointF> corners;
    for (const auto& [id, at] : pins) corners.push_back(map.pointFor(at) - QPointF(pin.width() / 2.0, pin.height()));
    QImage bare(map.size(), QImage::Format_ARGB32_Premultiplied);
    const double bareMs = timePerCall([&] {
        QPainter painter(&bare);
        painter.fillRect(bare.rect(), QColor(0xAA, 0xD3, 0xDF));
        for (const QPointF& corner : corners) painter.drawImage(corner, pin);
    });

    std::printf("pins %d, repaint %.3f ms, while dragged %.3f ms (one frame is 16 ms), bare loop %.3f ms\n", kPins, mapMs,
                movingMs, bareMs);
    std::printf("ratio %.2f\n", mapMs / bareMs);
    return EXIT_SUCCESS;
}
