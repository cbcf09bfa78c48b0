#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <optional>

namespace quorva {

// A small round dot marking something new. Its corner radius is half the width it was built
// with: a square built at its final size is a circle; one resized later keeps that radius.
class NewBadgeIconView : public QWidget {
public:
    explicit NewBadgeIconView(const QRect& frame = {}, QWidget* parent = nullptr);

    double cornerRadius() const { return m_cornerRadius; }
    const std::optional<QColor>& fillColor() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    double m_cornerRadius = 0;
    std::optional<QColor> m_fill;
};

}  // namespace quorva
