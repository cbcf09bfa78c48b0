#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <QtWidgets/QWidget>

#include <memory>

namespace quorva {

// A ring showing a percentage: inner disc, track ring and progress arc. Each redraw paints
// the three shapes afresh, so nothing piles up however often the progress changes.
class CircularProgress : public QWidget {
public:
    explicit CircularProgress(std::shared_ptr<platform::DispatchQueueProtocol> mainQueue = nullptr,
                              QWidget* parent = nullptr);

    QColor innerColor = Qt::transparent;
    QColor borderColor = QColor(0, 0, 0, 51);
    QColor outlineColor = Qt::green;
    double thickness = 25;  // percent of half the view's larger side

    float progress() const { return m_progress; }
    // Stores the value, then asks for a redraw on the main queue.
    void setProgress(float progress);

    // The shapes of the last redraw, kept for inspection.
    struct Layers {
        QRectF innerDisc;
        QRectF track;
        double lineWidth = 0;
        double strokeEnd = 0;
    };
    const Layers& layers() const { return m_layers; }
    int drawCount() const { return m_drawCount; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
    float m_progress = 0;
    Layers m_layers;
    int m_drawCount = 0;
};

}  // namespace quorva
