#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <optional>

namespace quorva {

// A hairline in the divider colour: exactly one physical pixel across, whatever the screen's
// scale, and no opinion along its length.
class DividerLine : public QWidget {
public:
    explicit DividerLine(QWidget* parent = nullptr);

    bool isVertical() const { return m_isVertical; }
    void setVertical(bool vertical);

    // One physical pixel in points at the given scale (the widget's own when none is given).
    double thickness(std::optional<double> scale = std::nullopt) const;
    const std::optional<QColor>& lineColor() const { return m_color; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyColor();

    bool m_isVertical = false;
    std::optional<QColor> m_color;
};

}  // namespace quorva
