#pragma once

#include "app/Utils/Resources/ResourceRecords.h"

#include <QtWidgets/QWidget>

#include <optional>

class QLabel;

namespace quorva {

// The tag at the right of a grid row: a short text, or the live mark, on a shape whose left
// edge is slanted.
class TombraSportsLabelRightView : public QWidget {
    Q_OBJECT
public:
    explicit TombraSportsLabelRightView(QWidget* parent = nullptr);

    void configure(const QString& text);
    void showLive();
    QLabel* label() const { return m_label; }
    QLabel* liveLabel() const { return m_liveLabel; }
    // The tag's outline in the view's coordinates: (6, 0), (w, 0), (w, h), (0, h).
    QPolygonF shapePath() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_label = nullptr;
    QLabel* m_liveLabel = nullptr;
    // Read at each paint, so the fill follows the appearance.
    std::optional<ColorResource> m_fillColor;
};

}  // namespace quorva
