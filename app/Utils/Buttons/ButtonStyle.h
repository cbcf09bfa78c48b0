#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>

#include <optional>

class QPainter;

namespace quorva {

// The look a declarative button gives its label: bold 14 text, centred, on as many lines as
// it needs, in a frame as wide as offered and at most 48 high. The look is the same in every
// state; the styles differ only in the label colour and the background.
class ButtonStyle {
public:
    static constexpr int kMaximumHeight = 48;

    virtual ~ButtonStyle() = default;

    QFont labelFont() const;
    // Absent when the colour resource is missing: the label is not drawn.
    virtual std::optional<QColor> labelColor() const = 0;
    virtual void paintBackground(QPainter& painter, const QRectF& frame) const = 0;

    // Background, then the label centred over it.
    void makeBody(QPainter& painter, const QRectF& frame, const QString& label) const;
};

}  // namespace quorva
