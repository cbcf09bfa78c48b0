#pragma once

#include <QtWidgets/QWidget>

#include <optional>

namespace quorva {

// The small round new-content marker with a border.
class BadgeView : public QWidget {
public:
    explicit BadgeView(QWidget* parent = nullptr);
    explicit BadgeView(const QRect& frame, QWidget* parent = nullptr);

    std::optional<QColor> innerColor;
    std::optional<QColor> borderColor;

    // Takes the colours and the corner radius (half the width now) into use.
    void setupView();
    double cornerRadius() const { return m_cornerRadius; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> m_fill;
    std::optional<QColor> m_border;
    double m_cornerRadius = 0;
};

}  // namespace quorva
