#pragma once

#include "app/Utils/Resources/ResourceRecords.h"

#include <QtGui/QPainterPath>
#include <QtWidgets/QWidget>

#include <optional>

namespace quorva {

// A horizontal dashed rule along the top edge of its bounds: 5 points drawn, 3 blank.
class DashLine : public QWidget {
public:
    explicit DashLine(QWidget* parent = nullptr);

    const std::optional<QColor>& dashColor() const { return m_dashColor; }
    // A fixed colour.
    void setDashColor(const std::optional<QColor>& color);
    // A named colour, taken again on every change of appearance.
    void setDashColor(const ColorResource& color);
    // One line from the top-left to the top-right corner of the current bounds.
    QPainterPath dashPath() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::optional<ColorResource> m_dashResource;
    std::optional<QColor> m_dashColor;
};

}  // namespace quorva
