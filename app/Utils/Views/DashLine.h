#pragma once

#include <QtGui/QPainterPath>
#include <QtWidgets/QWidget>

#include <optional>

namespace quorva {

// A horizontal dashed rule along the top edge of its bounds: 5 points drawn, 3 blank.
class DashLine : public QWidget {
public:
    explicit DashLine(QWidget* parent = nullptr);

    const std::optional<QColor>& dashColor() const { return m_dashColor; }
    void setDashColor(const std::optional<QColor>& color);
    // One line from the top-left to the top-right corner of the current bounds.
    QPainterPath dashPath() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> m_dashColor;
};

}  // namespace quorva
